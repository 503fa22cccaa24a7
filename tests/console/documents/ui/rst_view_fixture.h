#pragma once

#include "console/documents/ui/rst/rst_doc.h"
#include "console/documents/ui/rst/rst_frame.h"
#include "tests/support/data_file_fixture.h"
#include "tests/support/rst_fixture.h"
#include "tests/support/scripted_prompt.h"

#include <QSize>
#include <QTest>

#include <memory>

// A result shown in its frame the way the console shows it: the data-file key and a program folder
// of its own from construction, then ShowResult opens a result file written there. Questions are
// answered by the scripted prompt. The members go in reverse order: frame, document, prompt, folder.
struct RstViewFixture
{
    static inline const QSize kFrameSize{1000, 700};

    // Writes resultText as result.rst in the program folder, opens it and shows its frame; false
    // when any step fails.
    bool ShowResult(const QString &resultText = RstFixture::ResultText())
    {
        prompt = std::make_unique<ScriptedPrompt>();
        const QString path = folder->path() + QStringLiteral("result.rst");
        if (!WriteScrambledFixture(path, resultText))
            return false;
        document = std::make_unique<CRstDoc>(*prompt);
        if (!document->Open(path, *prompt))
            return false;
        frame = std::make_unique<CRstFrame>(*document, *prompt, nullptr);
        frame->resize(kFrameSize);
        frame->show();
        return QTest::qWaitForWindowExposed(frame.get());
    }

    std::unique_ptr<ScopedDataFileKey> key = std::make_unique<ScopedDataFileKey>();
    std::unique_ptr<ScopedProgramFolder> folder = std::make_unique<ScopedProgramFolder>();
    std::unique_ptr<ScriptedPrompt> prompt;
    std::unique_ptr<CRstDoc> document;
    std::unique_ptr<CRstFrame> frame;
};
