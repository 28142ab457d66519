#include "store/legacy/vx_convert_to_v2.hpp"

#include "engine/platform/device.hpp"
#include "store/legacy/vorlix_v14.hpp"
#include "store/vorlix.hpp"

namespace tw::VXConvertToV2 {
namespace {

Vorlix_v14 VX14;

constexpr auto kEncrypted = [](std::string_view name, const auto& value) { Vorlix::WriteEnc(name, value); };
constexpr auto kPlain = [](std::string_view name, const auto& value) { Vorlix::Write(name, value); };

/// The value is read before anything changes, and a write that fails brings the old field back.
template <class Value, class Write>
void Move(std::string_view fieldName, const std::optional<Value>& value, Write write) {
    Prefs().Transact([&] {
        VX14.RemoveField(fieldName);
        if (value) write(fieldName, *value);
    });
}

/// For the kinds that lie under the field's own key: without it, a vector of that name is left alone.
template <class Value, class Write>
void MoveSingle(std::string_view fieldName, const Value& value, Write write) {
    if (Prefs().HasKey(fieldName)) Move(fieldName, std::optional(value), write);
}

}  // namespace

void SetV14Key(ByteView key) {
    VX14.ChangeDBKey(key);
}

void ConvertEncString(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadEncString(fieldName), kEncrypted);
}

void ConvertEncInt(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadEncInt(fieldName, 0), kEncrypted);
}

void ConvertEncFloat(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadEncFloat(fieldName, 0), kEncrypted);
}

void ConvertEncBytes(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadEncBytes(fieldName), kEncrypted);
}

void ConvertEncBool(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadEncBool(fieldName), kEncrypted);
}

void ConvertEncGuid(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadEncGuid(fieldName), kEncrypted);
}

void ConvertGuid(std::string_view fieldName) {
    MoveSingle(fieldName, VX14.ReadGuid(fieldName), kPlain);
}

void ConvertEncVector2(std::string_view fieldName) {
    Move(fieldName, VX14.ReadEncVector2(fieldName), kEncrypted);
}

void ConvertEncVector3(std::string_view fieldName) {
    Move(fieldName, VX14.ReadEncVector3(fieldName), kEncrypted);
}

void ConvertEncVector4(std::string_view fieldName) {
    Move(fieldName, VX14.ReadEncVector4(fieldName), kEncrypted);
}

void ConvertVector2(std::string_view fieldName) {
    Move(fieldName, VX14.ReadVector2(fieldName), kPlain);
}

void ConvertVector3(std::string_view fieldName) {
    Move(fieldName, VX14.ReadVector3(fieldName), kPlain);
}

void ConvertVector4(std::string_view fieldName) {
    Move(fieldName, VX14.ReadVector4(fieldName), kPlain);
}

}  // namespace tw::VXConvertToV2
