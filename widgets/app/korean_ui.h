#pragma once

// Puts a program's user interface in Korean: Qt's own texts (the buttons of message boxes, the
// file dialogs) from Qt's Korean translation (qtbase_ko.qm in QLibraryInfo's translations folder),
// and one Korean font (NanumGothic) for the whole application, so that Hangul and Latin letters
// share one face; the fonts the dialogs name (Arial, 굴림) map to it as well. Call on the GUI
// thread once the QApplication exists, before the first window; a second call changes nothing.
// False when the translation is missing: Qt's texts then stay English.
bool LoadKoreanUi();
