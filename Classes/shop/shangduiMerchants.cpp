// The trade cards' merchant table.
#include "shop/shangduiMerchants.h"

namespace {

// Position decides the id: the first entry is id 1, so inserting or reordering entries changes
// which merchant an id names.
const ShangduiMerchant kMerchants[] = {
    {"楼兰商人", "loulan"}, {"西域胡商", "xiyu"},     {"巴蜀商人", "bashu"},   {"大理商人", "dali"},
    {"闽南商人", "minnan"}, {"辽东商人", "liaodong"}, {"关东商人", "guandong"}, {"淮南商人", "huainan"},
    {"荆楚商人", "jinchu"}, {"南越商人", "nanyue"},   {"浔阳商人", "xunyang"}, {"岭南商人", "lingnan"},
};

}  // namespace

const ShangduiMerchant* shangduiMerchant(int id)
{
    constexpr int count = static_cast<int>(sizeof(kMerchants) / sizeof(kMerchants[0]));
    // The bound follows the table's size. With twelve entries, id 12 reads index 11, while 0 and
    // 13 give null.
    return id >= 1 && id <= count ? &kMerchants[id - 1] : nullptr;
}

std::string shangduiPicturePath(const ShangduiMerchant& merchant, bool second)
{
    return std::string("ui/ccbResources/tongshang/") + merchant.picture + (second ? "2.jpg" : ".jpg");
}
