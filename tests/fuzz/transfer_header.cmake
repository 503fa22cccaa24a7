qmk_add_fuzz(fuzz_transfer_header SEEDS ${PROJECT_SOURCE_DIR}/tests/data/transfer LINK qmk_common)
