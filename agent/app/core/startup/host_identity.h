#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class TargetSystem;

// What the user data dialogs suggest before the user types: this computer's identity (from the
// host) and the drives of the inspected system.

// The host's name; "" when unknown.
QString HostComputerName();

// The first IPv4 address of an interface that is up, running and not the loopback; "" when none.
QString HostInternalAddress();

// The processor's model name from /proc/cpuinfo; "" when unknown.
QString HostCpuText();

// The first "model name" value of cpuinfo text (Linux's /proc/cpuinfo format), trimmed.
QString CpuModelFromCpuInfo(const QByteArray &cpuInfo);

// One text per drive of system, in order: the letter, ":" and "\" ("C:\").
QStringList DriveTextsOf(const TargetSystem &system);
