#include "common/datafile/data_file_key.h"

#include "common/platform/profile_file.h"

#include <algorithm>
#include <mutex>

namespace {

struct KeyState
{
    std::mutex mutex;
    std::optional<QByteArray> key;
};

KeyState &state()
{
    static KeyState keyState;
    return keyState;
}

} // namespace

bool IsValidDataFileKey(QByteArrayView key)
{
    return key.size() == kDataFileKeyLength
           && std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
}

bool SetDataFileKey(QByteArrayView key)
{
    const bool valid = IsValidDataFileKey(key);
    std::lock_guard lock(state().mutex);
    state().key = valid ? std::optional<QByteArray>(key.toByteArray()) : std::nullopt;
    return valid;
}

bool LoadDataFileKey(const ProfileFile &settings)
{
    const std::optional<QString> key = settings.Read(kSettingSection, kDataFileKeySetting);
    return SetDataFileKey(key ? key->toUtf8() : QByteArray());
}

void ClearDataFileKey()
{
    std::lock_guard lock(state().mutex);
    state().key.reset();
}

std::optional<QByteArray> CurrentDataFileKey()
{
    std::lock_guard lock(state().mutex);
    return state().key;
}

QString DataFileKeyProblemText()
{
    return QStringLiteral(
        "데이터 파일 키가 설정되지 않았거나 올바르지 않습니다. QmkSetting.ini의 [Setting] 섹션에 "
        "DataFileKey(영문, 숫자, 기호 16자)를 지정하십시오.");
}
