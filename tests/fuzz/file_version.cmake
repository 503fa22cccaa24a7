qmk_add_fuzz(fuzz_file_version SEEDS ${PROJECT_SOURCE_DIR}/sample/pe/bin LINK qmk_common)
