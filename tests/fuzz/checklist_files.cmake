qmk_add_fuzz(fuzz_checklist_files SEEDS ${PROJECT_SOURCE_DIR}/sample/data-src LINK qmk_common)
