#pragma once

namespace tw {

/// A store's request for a rating. The store decides whether anything is shown; the desktop has no
/// store, so both steps succeed at once and show nothing.
class ReviewPrompt {
public:
    struct Operation {
        bool isDone = false;
        int errorCode = 0;  ///< 0 for none.
    };

    /// The operations last as long as the prompt.
    const Operation& RequestFlow() { return request_ = {.isDone = true}; }
    const Operation& LaunchFlow(const Operation& request) { return launch_ = {true, request.errorCode}; }

private:
    Operation request_, launch_;
};

}  // namespace tw
