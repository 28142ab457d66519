#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "service/api/caller.hpp"
#include "service/api/day_shares.hpp"
#include "service/http/message.hpp"
#include "service/storage/storage.hpp"

namespace tw::service {

/// The eight buckets, and who may do what with them. Whatever is not allowed throws a Refusal.
class Objects {
public:
    /// `operatorFolder` holds <bucket>/<name> for the objects that come with the service.
    Objects(Storage& storage, std::string operatorFolder, DayShareBook& shares);

    /// What was put under a name takes the place of the operator's file of that name.
    Response Get(std::string_view bucket, std::string_view name);
    /// A player's object counts against their share, and against their block's for the day. A video's
    /// lasts an hour unless its row names it.
    void Put(const Caller& caller, std::string_view bucket, std::string_view name, std::string_view bytes,
             Seconds now);

    /// The video's replay and picture last as long as its row.
    void NameVideo(const std::string& videoId, const std::string& owner, Seconds until);

    /// 0 when there is no such bucket.
    static std::size_t MaxBytes(std::string_view bucket);

private:
    Storage& storage_;
    std::string operatorFolder_;
    DayShareBook& shares_;
};

}  // namespace tw::service
