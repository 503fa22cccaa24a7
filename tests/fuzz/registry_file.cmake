qmk_add_fuzz(fuzz_registry_file SEEDS ${PROJECT_SOURCE_DIR}/sample/pc/system.reg ${PROJECT_SOURCE_DIR}/sample/pc/user.reg LINK qmk_engine)
