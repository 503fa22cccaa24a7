qmk_add_fuzz(fuzz_pdf_fonts SEEDS ${PROJECT_SOURCE_DIR}/tests/data/pdf "${PROJECT_SOURCE_DIR}/sample/pc/drive_d/문서/안내문.pdf" LINK qmk_engine)
