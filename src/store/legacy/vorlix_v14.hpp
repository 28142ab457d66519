#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "store/field_layout.hpp"
#include "store/guid.hpp"
#include "store/legacy/rijndael_crypt.hpp"

namespace tw {

/// A picture as it is stored. The engine's image layer makes and reads the PNG.
struct StoredTexture {
    int width = 0;
    int height = 0;
    Bytes png;
};

/// The earlier store format, kept so that old saves can be converted. It encrypts UTF-16 under a raw
/// key, keeps plain numbers as the preferences' own numbers, and writes a GUID as its text.
///
/// Until ChangeDBKey has given it a key, whatever is encrypted throws CryptoError. An encrypted value
/// that is not of the kind asked for throws FormatError.
class Vorlix_v14 {
public:
    /// Throws std::invalid_argument for fewer than 32 bytes, and keeps the key that it had.
    void ChangeDBKey(ByteView newKey);

    /// An empty text or empty bytes are refused with std::invalid_argument.
    void WriteEnc(std::string_view fieldName, std::string_view value) const;
    void WriteEnc(std::string_view fieldName, const char* value) const;
    void WriteEnc(std::string_view fieldName, int value) const;
    void WriteEnc(std::string_view fieldName, float value) const;
    void WriteEnc(std::string_view fieldName, std::span<const float> vector) const;
    void WriteEnc(std::string_view fieldName, const Bytes& value) const;
    void WriteEnc(std::string_view fieldName, bool value) const;
    void WriteEnc(std::string_view fieldName, const Guid& value) const;

    void Write(std::string_view fieldName, std::string_view value) const;
    void Write(std::string_view fieldName, const char* value) const;
    void Write(std::string_view fieldName, int value) const;
    void Write(std::string_view fieldName, float value) const;
    void Write(std::string_view fieldName, std::span<const float> vector) const;
    void Write(std::string_view fieldName, const Bytes& value) const;
    void Write(std::string_view fieldName, bool value) const;
    void Write(std::string_view fieldName, const Guid& value) const;
    void Write(std::string_view fieldName, const StoredTexture& value) const;

    std::string ReadEncString(std::string_view fieldName) const;
    int ReadEncInt(std::string_view fieldName, int defaultValue) const;
    float ReadEncFloat(std::string_view fieldName, float defaultValue) const;
    std::optional<field_layout::Vector<2>> ReadEncVector2(std::string_view fieldName) const;
    std::optional<field_layout::Vector<3>> ReadEncVector3(std::string_view fieldName) const;
    std::optional<field_layout::Vector<4>> ReadEncVector4(std::string_view fieldName) const;
    std::optional<Bytes> ReadEncBytes(std::string_view fieldName) const;
    std::optional<bool> ReadEncBool(std::string_view fieldName) const;
    std::optional<Guid> ReadEncGuid(std::string_view fieldName) const;

    std::string ReadString(std::string_view fieldName) const;
    int ReadInt(std::string_view fieldName, int defaultValue) const;
    float ReadFloat(std::string_view fieldName, float defaultValue) const;
    std::optional<field_layout::Vector<2>> ReadVector2(std::string_view fieldName) const;
    std::optional<field_layout::Vector<3>> ReadVector3(std::string_view fieldName) const;
    std::optional<field_layout::Vector<4>> ReadVector4(std::string_view fieldName) const;
    std::optional<Bytes> ReadBytes(std::string_view fieldName) const;
    bool ReadBool(std::string_view fieldName, bool defaultValue) const;
    std::optional<Guid> ReadGuid(std::string_view fieldName) const;
    std::optional<StoredTexture> ReadTexture2D(std::string_view fieldName) const;

    void RemoveField(std::string_view fieldName) const;
    void RemoveAllFields() const;

    RijndaelCrypt crypt;
};

}  // namespace tw
