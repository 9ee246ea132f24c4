#pragma once

#include <string>
#include <typeinfo>

namespace Tessary {

// Names of a type as the singletons print them: the full name joins namespaces with dots
// ("Tessary.TessaryContext"), the short name is the last part alone ("TessaryContext").
class SingletonTypeName {
public:
    template <typename T>
    static const std::string& Full()
    {
        static const std::string name = FullFrom(typeid(T));
        return name;
    }

    template <typename T>
    static const std::string& Short()
    {
        static const std::string name = ShortOf(Full<T>());
        return name;
    }

    static std::string FullFrom(const std::type_info& type);
    // The part after the last namespace dot, template arguments left alone.
    static std::string ShortOf(const std::string& fullName);
};

}  // namespace Tessary
