#pragma once

#include <QByteArray>
#include <QString>

// The requests of the update and data server (base address: UpdateServerBaseUrl). Every URL
// builder returns "" when no server is set, and a GET of "" fails with kHttpErrorEmptyUrl, so
// without a server nothing is asked.

inline constexpr char16_t kChecklistDatePath[] = u"/cmmn/checklistDate.nis?CHECKLIST_TYPE=1";
inline constexpr char16_t kModuleVersionPath[] = u"/quillmark2020/version/module/all/";
inline constexpr char16_t kDataFileDownloadPath[] = u"/cmmn/download.nis?type=file&filename=";

// The server base address followed by kChecklistDatePath.
QString GetChecklistDateUrl();
// The server base address followed by kModuleVersionPath.
QString GetModuleVersionUrl();
// The server base address followed by kDataFileDownloadPath and fileName (a plain name, sent
// percent-encoded where it needs to be).
QString GetDataFileUrl(const QString &fileName);

// The checklist date the server answers on GetChecklistDateUrl: the text member "DATE" of the JSON
// object it replies. "" when the request fails (traced "#### server check error: %d \r\n"), when
// the reply is not a JSON object, or when "DATE" is missing or not a string. Blocks as HttpGetText.
QString GetServerChecklistDate();

// The "DATE" member of reply (JSON in code page 949) as GetServerChecklistDate reads it.
QString ChecklistDateOfReply(const QByteArray &reply);
