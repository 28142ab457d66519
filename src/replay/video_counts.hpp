#pragma once

namespace tw {

class DateTime;
class Random;
struct InfoMyVideo;

/// Brings a published video's simulated views and Goods, which come in during its first hour, up to `now`.
/// Answers whether it has passed one of the ages at which the real counts are fetched.
bool AgeVideo(InfoMyVideo& video, DateTime now, Random& random);

}  // namespace tw
