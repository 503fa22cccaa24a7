qmk_add_fuzz(fuzz_hwp SEEDS ${PROJECT_SOURCE_DIR}/tests/data/hwp LINK qmk_engine)
