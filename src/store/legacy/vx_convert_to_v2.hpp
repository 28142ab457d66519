#pragma once

#include <string_view>

#include "engine/platform/bytes.hpp"

/// Moves one field at a time from the earlier store format into the current one, under the same name.
/// A field that cannot be read or written stays as it was, and the error reaches the caller.
namespace tw::VXConvertToV2 {

/// The key of the earlier store, which the encrypted kinds need.
void SetV14Key(ByteView key);

void ConvertEncString(std::string_view fieldName);
void ConvertEncInt(std::string_view fieldName);
void ConvertEncFloat(std::string_view fieldName);
void ConvertEncBytes(std::string_view fieldName);
void ConvertEncBool(std::string_view fieldName);
void ConvertEncGuid(std::string_view fieldName);
void ConvertGuid(std::string_view fieldName);
void ConvertEncVector2(std::string_view fieldName);
void ConvertEncVector3(std::string_view fieldName);
void ConvertEncVector4(std::string_view fieldName);
void ConvertVector2(std::string_view fieldName);
void ConvertVector3(std::string_view fieldName);
void ConvertVector4(std::string_view fieldName);

}  // namespace tw::VXConvertToV2
