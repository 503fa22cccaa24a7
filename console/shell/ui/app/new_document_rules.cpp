/*
 * Walks the types in the fixed order Ipt, Tls, Rst and keeps those that pass both tests, so the
 * result may be empty.
 */
#include "console/shell/ui/app/new_document_rules.h"

QList<DocumentType> NewDocumentTypes(const std::function<bool(DocumentType type)> &isRegistered)
{
    QList<DocumentType> types;
    // A name that begins with the terminator is empty and rules the type out before isRegistered
    // is asked.
    for (const DocumentType type : {DocumentType::Ipt, DocumentType::Tls, DocumentType::Rst})
        if (*DocumentTypeInfoOf(type).newFileName != u'\0' && isRegistered(type))
            types << type;
    return types;
}
