#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "service/api/caller.hpp"
#include "service/http/message.hpp"

namespace tw::service {

class Storage;

/// The eight buckets, and who may do what with them. Whatever is not allowed throws a Refusal.
class Objects {
public:
    /// `operatorFolder` holds <bucket>/<name> for the objects that come with the service.
    Objects(Storage& storage, std::string operatorFolder);

    /// What was put under a name takes the place of the operator's file of that name.
    Response Get(std::string_view bucket, std::string_view name);
    void Put(const Caller& caller, std::string_view bucket, std::string_view name, std::string_view bytes);

    /// 0 when there is no such bucket.
    static std::size_t MaxBytes(std::string_view bucket);

private:
    Storage& storage_;
    std::string operatorFolder_;
};

}  // namespace tw::service
