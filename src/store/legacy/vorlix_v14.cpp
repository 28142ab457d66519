#include "store/legacy/vorlix_v14.hpp"

#include <stdexcept>

#include "engine/platform/device.hpp"
#include "store/store_error.hpp"
#include "store/v_conversion_extensions.hpp"

namespace tw {
namespace {

using namespace VConversionExtensions;
using namespace field_layout;

template <class Value>
Value Required(const std::optional<Value>& parsed, std::string_view fieldName) {
    if (!parsed) throw FormatError(std::string(fieldName) + " holds another kind of value");
    return *parsed;
}

template <std::size_t Size, class Read>
std::optional<Vector<Size>> ReadComponents(std::string_view fieldName, const Vorlix_v14& store, Read read) {
    for (std::size_t i = 0; i < Size; ++i) {
        if (!Prefs().HasKey(ComponentKey(fieldName, i))) return std::nullopt;
    }
    Vector<Size> vector;
    for (std::size_t i = 0; i < Size; ++i) vector[i] = (store.*read)(ComponentKey(fieldName, i), 0);
    return vector;
}

}  // namespace

void Vorlix_v14::ChangeDBKey(ByteView newKey) {
    if (newKey.size() < sizeof(aes::Key))
        throw std::invalid_argument("Database key must be at least 32 bytes");
    crypt = RijndaelCrypt(newKey);
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, std::string_view value) const {
    Write(fieldName, crypt.EncryptToString(value));
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, const char* value) const {
    WriteEnc(fieldName, std::string_view(value));
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, int value) const {
    WriteEnc(fieldName, std::to_string(value));
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, float value) const {
    WriteEnc(fieldName, FloatText(value));
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, std::span<const float> vector) const {
    for (std::size_t i = 0; i < vector.size(); ++i) WriteEnc(ComponentKey(fieldName, i), vector[i]);
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, const Bytes& value) const {
    WriteEnc(fieldName, ToBase64(value));
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, bool value) const {
    WriteEnc(fieldName, value ? 1 : 0);
}

void Vorlix_v14::WriteEnc(std::string_view fieldName, const Guid& value) const {
    WriteEnc(fieldName, value.ToText());
}

void Vorlix_v14::Write(std::string_view fieldName, std::string_view value) const {
    Prefs().SetString(fieldName, value);
}

void Vorlix_v14::Write(std::string_view fieldName, const char* value) const {
    Write(fieldName, std::string_view(value));
}

void Vorlix_v14::Write(std::string_view fieldName, int value) const {
    Prefs().SetInt(fieldName, value);
}

void Vorlix_v14::Write(std::string_view fieldName, float value) const {
    Prefs().SetFloat(fieldName, value);
}

void Vorlix_v14::Write(std::string_view fieldName, std::span<const float> vector) const {
    for (std::size_t i = 0; i < vector.size(); ++i) Write(ComponentKey(fieldName, i), vector[i]);
}

void Vorlix_v14::Write(std::string_view fieldName, const Bytes& value) const {
    Write(fieldName, ToBase64(value));
}

void Vorlix_v14::Write(std::string_view fieldName, bool value) const {
    Write(fieldName, value ? 1 : 0);
}

void Vorlix_v14::Write(std::string_view fieldName, const Guid& value) const {
    Write(fieldName, value.ToText());
}

void Vorlix_v14::Write(std::string_view fieldName, const StoredTexture& value) const {
    Write(SubKey(PrefixT2DHeight, fieldName), value.height);
    Write(SubKey(PrefixT2DWidth, fieldName), value.width);
    Write(fieldName, value.png);
}

std::string Vorlix_v14::ReadEncString(std::string_view fieldName) const {
    return Prefs().HasKey(fieldName) ? crypt.DecryptToString(ReadString(fieldName)) : "";
}

int Vorlix_v14::ReadEncInt(std::string_view fieldName, int defaultValue) const {
    if (!Prefs().HasKey(fieldName)) return defaultValue;
    return Required(ToIntNull(ReadEncString(fieldName)), fieldName);
}

float Vorlix_v14::ReadEncFloat(std::string_view fieldName, float defaultValue) const {
    if (!Prefs().HasKey(fieldName)) return defaultValue;
    return Required(ToFloatNull(ReadEncString(fieldName)), fieldName);
}

std::optional<Vector<2>> Vorlix_v14::ReadEncVector2(std::string_view fieldName) const {
    return ReadComponents<2>(fieldName, *this, &Vorlix_v14::ReadEncFloat);
}

std::optional<Vector<3>> Vorlix_v14::ReadEncVector3(std::string_view fieldName) const {
    return ReadComponents<3>(fieldName, *this, &Vorlix_v14::ReadEncFloat);
}

std::optional<Vector<4>> Vorlix_v14::ReadEncVector4(std::string_view fieldName) const {
    return ReadComponents<4>(fieldName, *this, &Vorlix_v14::ReadEncFloat);
}

std::optional<Bytes> Vorlix_v14::ReadEncBytes(std::string_view fieldName) const {
    if (!Prefs().HasKey(fieldName)) return std::nullopt;
    return FromBase64(ReadEncString(fieldName));
}

std::optional<bool> Vorlix_v14::ReadEncBool(std::string_view fieldName) const {
    if (!Prefs().HasKey(fieldName)) return std::nullopt;
    return ReadEncInt(fieldName, 0) == 1;
}

std::optional<Guid> Vorlix_v14::ReadEncGuid(std::string_view fieldName) const {
    if (!Prefs().HasKey(fieldName)) return std::nullopt;
    return Required(ToGuid(ReadEncString(fieldName)), fieldName);
}

std::string Vorlix_v14::ReadString(std::string_view fieldName) const {
    return Prefs().GetString(fieldName);
}

int Vorlix_v14::ReadInt(std::string_view fieldName, int defaultValue) const {
    return Prefs().GetInt(fieldName, defaultValue);
}

float Vorlix_v14::ReadFloat(std::string_view fieldName, float defaultValue) const {
    return Prefs().GetFloat(fieldName, defaultValue);
}

std::optional<Vector<2>> Vorlix_v14::ReadVector2(std::string_view fieldName) const {
    return ReadComponents<2>(fieldName, *this, &Vorlix_v14::ReadFloat);
}

std::optional<Vector<3>> Vorlix_v14::ReadVector3(std::string_view fieldName) const {
    return ReadComponents<3>(fieldName, *this, &Vorlix_v14::ReadFloat);
}

std::optional<Vector<4>> Vorlix_v14::ReadVector4(std::string_view fieldName) const {
    return ReadComponents<4>(fieldName, *this, &Vorlix_v14::ReadFloat);
}

std::optional<Bytes> Vorlix_v14::ReadBytes(std::string_view fieldName) const {
    if (!Prefs().HasKey(fieldName)) return std::nullopt;
    return FromBase64(ReadString(fieldName));
}

bool Vorlix_v14::ReadBool(std::string_view fieldName, bool defaultValue) const {
    return ReadInt(fieldName, defaultValue ? 1 : 0) == 1;
}

std::optional<Guid> Vorlix_v14::ReadGuid(std::string_view fieldName) const {
    if (!Prefs().HasKey(fieldName)) return std::nullopt;
    return Required(ToGuid(ReadString(fieldName)), fieldName);
}

std::optional<StoredTexture> Vorlix_v14::ReadTexture2D(std::string_view fieldName) const {
    auto png = ReadBytes(fieldName);
    if (!png) return std::nullopt;
    return StoredTexture{.width = ReadInt(SubKey(PrefixT2DWidth, fieldName), 0),
                         .height = ReadInt(SubKey(PrefixT2DHeight, fieldName), 0),
                         .png = std::move(*png)};
}

void Vorlix_v14::RemoveField(std::string_view fieldName) const {
    Remove(fieldName);
}

void Vorlix_v14::RemoveAllFields() const {
    Prefs().DeleteAll();
}

}  // namespace tw
