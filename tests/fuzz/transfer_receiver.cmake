qmk_add_fuzz(fuzz_transfer_receiver SEEDS ${PROJECT_SOURCE_DIR}/tests/data/transfer_receiver LINK qmk_common)
