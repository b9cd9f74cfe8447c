/*
 * Looks up the texts of the plain C++ layers in Qt's translations, holding on to those without a
 * count.
 */
#include "language/QtTexts.h"

#include <QCoreApplication>

namespace tabrillo {

std::string QtTexts::Translate(const Text& text, int n) const {
    // The wording depends on n, so counted texts bypass the cache and its lock.
    if (n >= 0)
        return QCoreApplication::translate(text.context, text.source, text.singular, n)
            .toStdString();
    const std::lock_guard<std::mutex> lock(mutex_);
    const std::pair key(text.context, text.source);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        it = cache_
                 .emplace(key, QCoreApplication::translate(text.context, text.source).toStdString())
                 .first;
    }
    return it->second;
}

}  // namespace tabrillo
