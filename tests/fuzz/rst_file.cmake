qmk_add_fuzz(fuzz_rst_file SEEDS ${PROJECT_SOURCE_DIR}/tests/data/rst LINK qmk_common)
