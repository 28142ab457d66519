#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace tw {

/// Templates, textures and the like by path, each made when it is first asked for.
/// The catalogue is emptied when the Runtime ends.
class Resources {
public:
    /// `make` serves the paths that begin with `prefix`. It is given the rest of the path, and answers
    /// null where there is no such resource; then a maker of a shorter prefix is asked.
    template <class T>
    static void Register(std::string prefix, std::function<std::shared_ptr<T>(std::string_view rest)> make) {
        Register(typeid(T), std::move(prefix), std::move(make));
    }

    /// Null when there is no T at that path.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(Load(typeid(T), path));
    }

    /// What `make` returns, made once for all who ask under that key.
    template <class T, class Make>
    static std::shared_ptr<T> Shared(std::string_view key, Make&& make) {
        return std::static_pointer_cast<T>(Cached(typeid(T), key, std::forward<Make>(make)));
    }

    /// Forgets whatever nobody else holds; it is made again if it is asked for again.
    static void ReleaseUnused();

    static void Clear();

private:
    using Resource = std::shared_ptr<void>;

    static void Register(const std::type_info& type, std::string prefix,
                         std::function<Resource(std::string_view)> make);
    static Resource Load(const std::type_info& type, std::string_view path);
    static Resource Cached(const std::type_info& type, std::string_view key,
                           const std::function<Resource()>& make);
};

}  // namespace tw
