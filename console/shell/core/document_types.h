#pragma once

#include "common/prompt/user_prompt.h"

#include <QString>

#include <optional>

// The three document types of the console and the rule that picks one for a file.
enum class DocumentType { Ipt, Tls, Rst };

// One document type as the application registers it, in registration order IPT, TLS, RST.
struct DocumentTypeInfo
{
    DocumentType type;
    int templateId;               // the resource of its document, frame and view
    const char16_t *extension;    // without the dot
    const char16_t *folder;       // its CheckOut subfolder
    const char16_t *documentName; // the name of a new document
    const char16_t *newFileName;  // the entry of the "new" choice; empty: not offered
};

inline constexpr int kIptTemplateId = 28905;
inline constexpr int kTlsTemplateId = 28906;
inline constexpr int kRstTemplateId = 28907;

const DocumentTypeInfo &DocumentTypeInfoOf(DocumentType type);

// The title of a document of type at path: the file's name, or the type's documentName while the
// document has no path.
QString DocumentTitle(DocumentType type, const QString &path);

// The extension of the file name at the end of path: the text after its last ".", when that "."
// is not the name's first character; empty otherwise. "/" and "\" both end a folder.
QString FileExtension(const QString &path);

// The document type that opens path: by its extension "ipt", "tls" or "rst" in any letter case;
// std::nullopt for any other file.
std::optional<DocumentType> DocumentTypeOfPath(const QString &path);

inline constexpr int kFileOpenCommand = 57601;

// The choice of kFileOpenCommand: the three types together and each alone, starting in CheckOut.
FileChoice OpenDocumentChoice();
