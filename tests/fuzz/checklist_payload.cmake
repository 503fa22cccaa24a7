qmk_add_fuzz(fuzz_checklist_payload SEEDS ${PROJECT_SOURCE_DIR}/tests/data/checklist_payload LINK qmk_console_core)
