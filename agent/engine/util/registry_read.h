#pragma once

#include "agent/engine/system/registry.h"

#include <QString>

// The text (RegistryValue::Text) of the value valueName (empty: the default value) of the key
// subkey under root, read whole in the given view; "" when the key or the value is absent.
QString RegReadStringAt(const Registry &registry, RegistryRoot root, const QString &subkey,
                        const QString &valueName, RegistryView view = RegistryView::Default);
