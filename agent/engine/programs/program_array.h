#pragma once

#include "agent/engine/programs/program_info.h"
#include "agent/engine/system/registry.h"

#include <QList>

// The installed programs: the uninstall entries of HKEY_LOCAL_MACHINE, one list for the 32-bit
// registry view and one for the 64-bit view (on a system with a single view both hold the same
// entries). Read once when made; a local of the scan, not shared between threads.
class CProgramArray
{
public:
    // Reads the 32-bit view, then the 64-bit view.
    explicit CProgramArray(const Registry &registry);

    const QList<CProgramInfo> &Programs32() const { return m_programs32; }
    const QList<CProgramInfo> &Programs64() const { return m_programs64; }

    // Empties programs and fills it with the uninstall entries of one view, in the key's order.
    // An entry without DisplayName is passed over; an entry whose DisplayName equals that of an
    // earlier one (case-sensitive) takes from it every value it does not have itself, then
    // replaces it at its position. Registry failures are silent: a missing key gives no entries,
    // an entry that cannot be enumerated or opened is passed over.
    static void LoadUninstall(const Registry &registry, RegistryView view, QList<CProgramInfo> &programs);

private:
    QList<CProgramInfo> m_programs32;
    QList<CProgramInfo> m_programs64;
};
