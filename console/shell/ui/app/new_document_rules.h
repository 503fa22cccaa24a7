#pragma once

#include "console/shell/core/document_types.h"

#include <QList>

#include <functional>

// The document types that the new-document command (kFileNewCommand) offers: those registered whose
// DocumentTypeInfo has a new-file name, in registration order. One type is made at once; several
// are offered for a choice.
QList<DocumentType> NewDocumentTypes(const std::function<bool(DocumentType type)> &isRegistered);
