#pragma once

struct ScanContext;

// Adds the row of the operating system (kind "1", ETC "OS") without the duplicate test and posts
// it as a bare row (an InspectEventFinding without a SHA-1 part) before any other finding: name from
// GetOsName, SERIAL_NO the registry's ProductId, dates of the Windows folder, DB_ID and PRICE of
// the first software checklist row whose PRODUCT is the name exactly ("0" without one). Worker thread.
void AddOperatingSystemRow(const ScanContext &context);
