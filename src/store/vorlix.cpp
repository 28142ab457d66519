/*
 * Turns typed values into text and keeps that text under field names in the device's preferences.
 * Writes narrow down to the Write overload for text, which stores the text or removes the field;
 * encrypted writes pass through the cipher and Base64 first. Reads go back the same way from
 * ReadString, so each pair of writer and reader must agree on the text form. A vector is spread
 * over one field per component. Nothing is cached here.
 */
#include "store/vorlix.hpp"

#include <stdexcept>

#include "engine/platform/device.hpp"
#include "store/v_conversion_extensions.hpp"
#include "store/v_crypto_extensions.hpp"

namespace tw::Vorlix {
namespace {

using namespace VConversionExtensions;
using namespace VCryptoExtensions;
using field_layout::ComponentKey;
using field_layout::FloatText;

// An empty span gives an empty map, so writing it neither stores nor removes a field.
TextFields ComponentFields(std::string_view fieldName, std::span<const float> vector) {
    TextFields fields;
    for (std::size_t i = 0; i < vector.size(); ++i) fields[ComponentKey(fieldName, i)] = FloatText(vector[i]);
    return fields;
}

// The reader is passed in, so one loop serves plain and encrypted vectors. Keys come from
// ComponentKey, as in ComponentFields.
template <std::size_t Size>
Vector<Size> ReadComponents(std::string_view fieldName, std::string (*read)(std::string_view)) {
    Vector<Size> vector;
    for (std::size_t i = 0; i < Size; ++i) {
        const std::string component = read(ComponentKey(fieldName, i));
        // Tested before the conversion, which would turn a missing component into 0 and leave a
        // half-filled vector. The components read so far are dropped.
        if (component.empty()) return {};
        vector[i] = ToFloat(component, 0);
    }
    return vector;
}

// A number decides by itself: 1 is true, while 0 or 2 is false even if the default is true. Only
// text that is no number goes on to ToBool and the default.
bool ToFlag(std::string_view text, bool defaultValue) {
    const auto number = ToIntNull(text);
    return number ? *number == 1 : ToBool(text, defaultValue);
}

}  // namespace

// Empty text encrypts to empty bytes, whose Base64 is empty as well, so Write then removes the
// field.
void WriteEnc(std::string_view fieldName, std::string_view value) {
    Write(fieldName, EncryptStringWithAES(value));
}

// Without this overload a string literal would choose the bool one, since a pointer converts to
// bool before it converts to a string_view. The pointer must not be null.
void WriteEnc(std::string_view fieldName, const char* value) {
    WriteEnc(fieldName, std::string_view(value));
}

void WriteEnc(std::string_view fieldName, const Bytes& value) {
    // Past this point empty bytes would stay empty through cipher and Base64, and the field would
    // be removed.
    if (value.empty()) throw std::invalid_argument("There are no bytes to encrypt");
    Write(fieldName, EncryptWithAES(value));
}

void WriteEnc(std::string_view fieldName, int value) {
    WriteEnc(fieldName, std::to_string(value));
}

void WriteEnc(std::string_view fieldName, std::int64_t value) {
    WriteEnc(fieldName, std::to_string(value));
}

void WriteEnc(std::string_view fieldName, float value) {
    WriteEnc(fieldName, FloatText(value));
}

// Stored as the text 1 or 0, which ToFlag reads back.
void WriteEnc(std::string_view fieldName, bool value) {
    WriteEnc(fieldName, value ? 1 : 0);
}

void WriteEnc(std::string_view fieldName, std::span<const float> vector) {
    WriteEnc(ComponentFields(fieldName, vector));
}

// The GUID becomes Base64 text, which is encrypted and then put into Base64 once more.
void WriteEnc(std::string_view fieldName, const Guid& value) {
    WriteEnc(fieldName, ToStringSerial(value));
}

void WriteEnc(const TextFields& fields) {
    for (const auto& [name, value] : fields) WriteEnc(name, value);
}

// Fields are written one by one in name order. An empty value throws, and those before it are
// written by then.
void WriteEnc(const ByteFields& fields) {
    for (const auto& [name, value] : fields) WriteEnc(name, value);
}

// The other Write and WriteEnc overloads all end here, so the choice between storing and removing
// is made in this one place.
void Write(std::string_view fieldName, std::string_view value) {
    if (value.empty()) {
        RemoveField(fieldName);
    } else {
        Prefs().SetString(fieldName, value);
    }
}

void Write(std::string_view fieldName, const char* value) {
    Write(fieldName, std::string_view(value));
}

void Write(std::string_view fieldName, const Bytes& value) {
    Write(fieldName, ToBase64(value));
}

void Write(std::string_view fieldName, int value) {
    Write(fieldName, std::to_string(value));
}

void Write(std::string_view fieldName, float value) {
    Write(fieldName, FloatText(value));
}

void Write(std::string_view fieldName, bool value) {
    Write(fieldName, value ? 1 : 0);
}

void Write(std::string_view fieldName, std::span<const float> vector) {
    Write(ComponentFields(fieldName, vector));
}

void Write(std::string_view fieldName, const Guid& value) {
    Write(fieldName, ToStringSerial(value));
}

void Write(const TextFields& fields) {
    for (const auto& [name, value] : fields) Write(name, value);
}

// Read these back with ReadString: no Base64 is applied, so ReadBytes does not fit them.
void Write(const ByteFields& fields) {
    for (const auto& [name, value] : fields) Write(name, MarkedBytesToString(value));
}

// Undoes the writing in reverse, Base64 first and then the cipher. An absent field stays empty
// through both steps, which lets the number readers fall back on their default.
std::string ReadEncString(std::string_view fieldName) {
    return DecryptWithAESToString(FromBase64(ReadString(fieldName)));
}

std::optional<Bytes> ReadEncBytes(std::string_view fieldName) {
    const auto cipher = ReadBytes(fieldName);
    return cipher ? std::optional(DecryptWithAES(*cipher)) : std::nullopt;
}

int ReadEncInt(std::string_view fieldName, int defaultValue) {
    return ToInt(ReadEncString(fieldName), defaultValue);
}

std::int64_t ReadEncLong(std::string_view fieldName, std::int64_t defaultValue) {
    return ToLong(ReadEncString(fieldName), defaultValue);
}

float ReadEncFloat(std::string_view fieldName, float defaultValue) {
    return ToFloat(ReadEncString(fieldName), defaultValue);
}

bool ReadEncBool(std::string_view fieldName, bool defaultValue) {
    return ToFlag(ReadEncString(fieldName), defaultValue);
}

std::optional<Guid> ReadEncGuid(std::string_view fieldName) {
    return GuidNullableFromSerialString(ReadEncString(fieldName));
}

// Each component is decrypted on its own, and the first empty one ends the reading.
Vector<2> ReadEncVector2(std::string_view fieldName) {
    return ReadComponents<2>(fieldName, ReadEncString);
}

Vector<3> ReadEncVector3(std::string_view fieldName) {
    return ReadComponents<3>(fieldName, ReadEncString);
}

Vector<4> ReadEncVector4(std::string_view fieldName) {
    return ReadComponents<4>(fieldName, ReadEncString);
}

std::string ReadString(std::string_view fieldName) {
    return Prefs().GetString(fieldName);
}

// The test for empty text tells an absent field from stored bytes, as decoding it would just give
// empty bytes.
std::optional<Bytes> ReadBytes(std::string_view fieldName) {
    const std::string stored = ReadString(fieldName);
    return stored.empty() ? std::nullopt : std::optional(FromBase64(stored));
}

int ReadInt(std::string_view fieldName, int defaultValue) {
    return ToInt(ReadString(fieldName), defaultValue);
}

float ReadFloat(std::string_view fieldName, float defaultValue) {
    return ToFloat(ReadString(fieldName), defaultValue);
}

bool ReadBool(std::string_view fieldName, bool defaultValue) {
    return ToFlag(ReadString(fieldName), defaultValue);
}

std::optional<Guid> ReadGuid(std::string_view fieldName) {
    return GuidNullableFromSerialString(ReadString(fieldName));
}

Vector<2> ReadVector2(std::string_view fieldName) {
    return ReadComponents<2>(fieldName, ReadString);
}

Vector<3> ReadVector3(std::string_view fieldName) {
    return ReadComponents<3>(fieldName, ReadString);
}

Vector<4> ReadVector4(std::string_view fieldName) {
    return ReadComponents<4>(fieldName, ReadString);
}

void RemoveField(std::string_view fieldName) {
    field_layout::Remove(fieldName);
}

void RemoveAllFields() {
    Prefs().DeleteAll();
}

}  // namespace tw::Vorlix
