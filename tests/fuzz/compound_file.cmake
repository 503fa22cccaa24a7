qmk_add_fuzz(fuzz_compound_file SEEDS ${PROJECT_SOURCE_DIR}/tests/data/compound LINK qmk_engine)
