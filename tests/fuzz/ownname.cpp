// The rule for an own category's name: whatever text arrives (any UTF-8, invalid
// sequences included), a name the rule lets through is one whose word list lies under
// the name itself, on no key the game keeps for anything else, and apart from every
// built-in category's key in any case; a name it refuses is refused in any ASCII case.
//
// Input: the name as UTF-8.
#include "FuzzCheck.h"
#include "models/GameKeys.h"
#include "store/Categories.h"

#include <cstddef>
#include <cstdint>

namespace {

// The name with the case of its ASCII letters turned round.
QString asciiCaseTurned(const QString &name)
{
    QString turned = name;
    for (QChar &c : turned) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
        else if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    }
    return turned;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString name = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool reserved = GameKeys::isReservedName(name);

    FUZZ_CHECK(reserved == GameKeys::isReservedName(asciiCaseTurned(name)));
    FUZZ_CHECK(reserved == GameKeys::isReservedName(name.toLower()));
    if (GameKeys::isGameKey(name, Qt::CaseInsensitive))
        FUZZ_CHECK(reserved);
    if (Categories::byKey(name))
        FUZZ_CHECK(reserved);
    if (!reserved) {
        // The list lies under the name itself, which is no key of the game's.
        FUZZ_CHECK(GameKeys::ownWordList(name) == name);
        FUZZ_CHECK(!GameKeys::isGameKey(name));
        FUZZ_CHECK(name.isEmpty() || GameKeys::isWordListKey(name));
        for (const BuiltInCategory &category : Categories::builtIn())
            FUZZ_CHECK(category.key.compare(name, Qt::CaseInsensitive) != 0);
    }
    return 0;
}
