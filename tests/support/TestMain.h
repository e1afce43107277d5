#pragma once
// Each test folder builds one executable; its test classes register here and share one main.
#include <QObject>
#include <QTest>
#include <functional>
#include <vector>

namespace tj::test {

struct Registered {
    const char *name;
    std::function<QObject *()> make;
};
std::vector<Registered> &registry();

template <typename T> struct Registrar {
    explicit Registrar(const char *name)
    {
        registry().push_back({name, [] { return new T; }});
    }
};

}  // namespace tj::test

#define TJ_TEST(Class) static tj::test::Registrar<Class> tj_registrar_##Class(#Class);
