#pragma once

#include <QDate>
#include <QString>

class ProfileFile;

// What the company form shows: list and radio selections as indexes (-1 none), texts as the
// fields hold them (the memo with "\n" line breaks, the e-mail apart).
struct CorpValues
{
    int area = 0;
    int reguForm = -1;
    QString regulator;
    QDate reguDate;
    int organ = 2;
    int busiType = 0;
    int busiDivision = 0;
    QString corpNo;
    QString corpName;
    QString busiNo;
    QString ceoName;
    QString ceoNo;
    QString identifierName;
    QString identifierPosition;
    QString identifierRank;
    QString pcCount = QStringLiteral("0");
    QString corpTel;
    QString corpAddress;
    QString memo;
    QString email;
    QString peopleCount;
};

// The form's values before a row is loaded: from section kRstSection of settings, Area (0),
// ReguForm (0) minus 1, Regulator ("", at most 255 characters), ReguOrgan (2); the date today.
CorpValues CorpDefaults(const ProfileFile &settings, QDate today);
