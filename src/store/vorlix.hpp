#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/bytes.hpp"
#include "store/field_layout.hpp"
#include "store/guid.hpp"

/// The save store: named fields in the device's preferences, as plain or as encrypted text. What is
/// written reaches the disk with the preferences, at the end of the frame or of the transaction.
///
/// An absent field and a text that is no number read as the default. What is no Base64 throws
/// FormatError and what does not decrypt throws CryptoError; the field stays as it is.
namespace tw::Vorlix {

using field_layout::Vector;
using TextFields = std::map<std::string, std::string>;
using ByteFields = std::map<std::string, Bytes>;

/// An empty text removes the field. Empty bytes are refused with std::invalid_argument.
void WriteEnc(std::string_view fieldName, std::string_view value);
void WriteEnc(std::string_view fieldName, const char* value);
void WriteEnc(std::string_view fieldName, const Bytes& value);
void WriteEnc(std::string_view fieldName, int value);
void WriteEnc(std::string_view fieldName, std::int64_t value);
void WriteEnc(std::string_view fieldName, float value);
void WriteEnc(std::string_view fieldName, bool value);
void WriteEnc(std::string_view fieldName, std::span<const float> vector);
void WriteEnc(std::string_view fieldName, const Guid& value);
void WriteEnc(const TextFields& fields);
void WriteEnc(const ByteFields& fields);

/// An empty text or empty bytes remove the field.
void Write(std::string_view fieldName, std::string_view value);
void Write(std::string_view fieldName, const char* value);
void Write(std::string_view fieldName, const Bytes& value);
void Write(std::string_view fieldName, int value);
void Write(std::string_view fieldName, float value);
void Write(std::string_view fieldName, bool value);
void Write(std::string_view fieldName, std::span<const float> vector);
void Write(std::string_view fieldName, const Guid& value);
void Write(const TextFields& fields);

/// Unlike a single field's bytes, these are stored as the text that they spell.
void Write(const ByteFields& fields);

std::string ReadEncString(std::string_view fieldName);
std::optional<Bytes> ReadEncBytes(std::string_view fieldName);
int ReadEncInt(std::string_view fieldName, int defaultValue);
std::int64_t ReadEncLong(std::string_view fieldName, std::int64_t defaultValue);
float ReadEncFloat(std::string_view fieldName, float defaultValue);
bool ReadEncBool(std::string_view fieldName, bool defaultValue);
std::optional<Guid> ReadEncGuid(std::string_view fieldName);

std::string ReadString(std::string_view fieldName);
std::optional<Bytes> ReadBytes(std::string_view fieldName);
int ReadInt(std::string_view fieldName, int defaultValue);
float ReadFloat(std::string_view fieldName, float defaultValue);
bool ReadBool(std::string_view fieldName, bool defaultValue);
std::optional<Guid> ReadGuid(std::string_view fieldName);

/// A vector that lacks a component reads as all zeros.
Vector<2> ReadEncVector2(std::string_view fieldName);
Vector<3> ReadEncVector3(std::string_view fieldName);
Vector<4> ReadEncVector4(std::string_view fieldName);
Vector<2> ReadVector2(std::string_view fieldName);
Vector<3> ReadVector3(std::string_view fieldName);
Vector<4> ReadVector4(std::string_view fieldName);

void RemoveField(std::string_view fieldName);

/// The game's plain preferences go too.
void RemoveAllFields();

}  // namespace tw::Vorlix
