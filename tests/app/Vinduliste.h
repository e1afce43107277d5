#pragma once
// The windows the program builds, each made as the program makes it and loaded; the window tests
// of this folder go through the same list.
#include <QList>
#include <QWidget>
#include <functional>
#include <memory>

namespace tj::test {

struct Testvindu {
    const char *navn;
    std::function<std::unique_ptr<QWidget>()> lag;
};

const QList<Testvindu> &vinduer();

}  // namespace tj::test
