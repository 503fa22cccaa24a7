#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The sample data files of sample/ and their plain-text sources in sample/data-src/ (<stem>.txt for
// <stem>.dat, "\n" line ends). The .dat files are the sources scrambled with the data-file key of
// sample/QmkSetting.ini; WriteSampleDataFiles regenerates them.

// The names of the five sample data files ("windowchecklist.dat", ...).
QStringList SampleDataFileNames();

// Copies every sample data file of sampleFolder into programFolder (given with a trailing "/");
// false at the first file that cannot be copied.
bool CopySampleDataFiles(const QString &sampleFolder, const QString &programFolder);

// The DataFileKey of section [Setting] of sampleFolder/QmkSetting.ini; empty when it cannot be read.
QByteArray ReadSampleDataFileKey(const QString &sampleFolder);

// The bytes that sampleFolder/<name> must hold: its source scrambled with key; empty when the source
// cannot be read.
QByteArray ScrambleSampleSource(const QString &sampleFolder, const QString &name, const QByteArray &key);

// Writes every sample data file from its source; false (and nothing more written) at the first failure.
bool WriteSampleDataFiles(const QString &sampleFolder, const QByteArray &key);
