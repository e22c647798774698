#include "host/StandInServer.h"

#include "core/serverSettings.h"
#include "engine/base/Log.h"

#include <cjson/cJSON.h>
#include <httplib.h>
#include <zlib.h>

#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace host {

namespace {

// The text of the first element `name` in `xml` ("" when there is none).
std::string elementText(const std::string& xml, const std::string& name)
{
    // The search is plain text: an opening tag with attributes is not matched, and an element left
    // unclosed gives "". An empty element and a missing one look the same to the caller.
    const std::string open = "<" + name + ">";
    const size_t start = xml.find(open);
    if (start == std::string::npos) return std::string();
    const size_t from = start + open.size();
    const size_t end = xml.find("</" + name + ">", from);
    return end == std::string::npos ? std::string() : xml.substr(from, end - from);
}

// `xml` with the text of its first element `tag` replaced; as it was without one.
std::string withElementText(const std::string& xml, const std::string& tag, const std::string& text)
{
    const std::string open = "<" + tag + ">";
    const size_t at = xml.find(open);
    // The closing tag is looked for from the opening one on, and the tail appended below begins
    // with it, so both tags survive and just the text between them changes.
    const size_t end = at == std::string::npos ? std::string::npos : xml.find("</" + tag + ">", at);
    if (end == std::string::npos) return xml;
    return xml.substr(0, at + open.size()) + text + xml.substr(end);
}

// A parameter that is a whole positive decimal number, else -1.
long long wholeNumber(const std::string* text)
{
    // Twelve digits at most keep the value far from overflowing. "0" gives 0 and "007" gives 7,
    // while null, empty, signed or longer text gives -1. Callers that need at least one therefore
    // test for less than 1, the others for less than 0.
    if (!text || text->empty() || text->size() > 12) return -1;
    long long value = 0;
    for (char c : *text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

const char kRoutePrefix[] = "/tarvo/";
const char kSessionCookie[] = "JSESSIONID";
// The bytes the game server writes before the XML of every reply (a UTF-8 byte-order mark).
const char kReplyPrefix[] = "\xEF\xBB\xBF";

// Reads in binary so the bytes arrive unchanged. When the file cannot be opened, `out` keeps what
// it held.
bool readWholeFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace

StandInServer::StandInServer() : salt_(kTicketSalt) {}

StandInServer::~StandInServer()
{
    // The thread must be joined before its member is destroyed, since destroying a joinable
    // std::thread ends the program.
    stop();
}

// Compresses in one deflate call and returns an empty string on failure. A successful result is
// not empty even for empty input, because of the header and trailer.
std::string StandInServer::gzip(const std::string& bytes)
{
    z_stream stream{};
    // 15 window bits plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
    // The bound depends on the settings made by deflateInit2, so it is asked for afterwards. A
    // buffer of that size lets the single Z_FINISH call below reach the end of the stream.
    std::string out(deflateBound(&stream, bytes.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : std::string();
}

// Adds to routes_ without clearing it. A name read a second time replaces the earlier route as a
// whole, not field by field. On failure neither routes_ nor replyDir_ is changed.
bool StandInServer::readRoutes(const std::string& replyDir, const std::string& routesFile)
{
    std::string text;
    const std::string path = replyDir + "/" + routesFile;
    if (!readWholeFile(path, text)) {
        engine::log("stand-in: routes not readable (%s)", path.c_str());
        return false;
    }
    cJSON* root = cJSON_Parse(text.c_str());
    // Text that does not parse gives a null root, which fails this test too; cJSON_Delete accepts
    // null.
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        engine::log("stand-in: routes are not a JSON object (%s)", path.c_str());
        return false;
    }
    for (cJSON* item = root->child; item; item = item->next) {
        const cJSON* kind = cJSON_GetObjectItemCaseSensitive(item, "kind");
        // An entry without a text "kind" adds no route.
        if (!cJSON_IsString(kind)) continue;
        Route route;
        route.kind = kind->valuestring;
        const cJSON* file = cJSON_GetObjectItemCaseSensitive(item, "file");
        // "file" and "files" feed one list, the single file first. A missing or empty "files"
        // makes the loop below run zero times.
        if (cJSON_IsString(file)) route.files.push_back(file->valuestring);
        const cJSON* files = cJSON_GetObjectItemCaseSensitive(item, "files");
        const cJSON* each = nullptr;
        cJSON_ArrayForEach(each, files)
        {
            if (cJSON_IsString(each)) route.files.push_back(each->valuestring);
        }
        const cJSON* creator = cJSON_GetObjectItemCaseSensitive(item, "creator");
        if (cJSON_IsNumber(creator)) route.creator = creator->valueint;
        const cJSON* required = nullptr;
        cJSON_ArrayForEach(required, cJSON_GetObjectItemCaseSensitive(item, "requires"))
        {
            if (cJSON_IsString(required)) route.required.push_back(required->valuestring);
        }
        const cJSON* prices = cJSON_GetObjectItemCaseSensitive(item, "prices");
        const cJSON* price = nullptr;
        cJSON_ArrayForEach(price, prices)
        {
            const cJSON* when = cJSON_GetObjectItemCaseSensitive(price, "when");
            const cJSON* gold = cJSON_GetObjectItemCaseSensitive(price, "gold");
            if (!cJSON_IsNumber(gold)) continue;
            Price entry;
            entry.gold = gold->valueint;
            if (cJSON_IsString(when)) {
                // "type=2" becomes parameter "type" with value "2". Without an equals sign the
                // whole text is the parameter and the value stays empty. A price with no "when"
                // keeps an empty parameter, which answer() treats as applying to any request.
                const std::string condition = when->valuestring;
                const size_t equals = condition.find('=');
                entry.param = condition.substr(0, equals);
                if (equals != std::string::npos) entry.value = condition.substr(equals + 1);
            }
            route.prices.push_back(entry);
        }
        // clearing() and strengthen() read this first file directly, without moving the route's
        // turn on.
        if (!route.files.empty()) route.file = route.files.front();
        // "once" names a command and "then" the file sent in place of the usual one after that
        // command has been answered.
        const cJSON* once = cJSON_GetObjectItemCaseSensitive(item, "once");
        const cJSON* then = cJSON_GetObjectItemCaseSensitive(item, "then");
        if (cJSON_IsString(once)) route.once = once->valuestring;
        // Pairs a JSON key with the field it fills. A key that is missing or not text leaves the
        // field at its default, which answer() reads as a feature not in use.
        for (auto [key, field] : {std::pair<const char*, std::string*>{"holders", &route.holders},
                                  {"siteRecord", &route.siteRecord}, {"siteParam", &route.siteParam},
                                  {"siteKey", &route.siteKey}}) {
            const cJSON* value = cJSON_GetObjectItemCaseSensitive(item, key);
            if (cJSON_IsString(value)) *field = value->valuestring;
        }
        if (cJSON_IsString(then)) route.then = then->valuestring;
        const cJSON* byParam = cJSON_GetObjectItemCaseSensitive(item, "fileByParam");
        if (cJSON_IsString(byParam)) route.fileByParam = byParam->valuestring;
        for (auto [key, field] : {std::pair<const char*, std::string*>{"chosen", &route.chosen},
                                  {"priceFrom", &route.priceFrom}, {"record", &route.record},
                                  {"recordKey", &route.recordKey}, {"idParam", &route.idParam},
                                  {"priceKey", &route.priceKey}, {"currency", &route.currency},
                                  {"freeWhen", &route.freeWhen}, {"goldParam", &route.goldParam},
                                  {"trade", &route.trade}}) {
            const cJSON* value = cJSON_GetObjectItemCaseSensitive(item, key);
            if (cJSON_IsString(value)) *field = value->valuestring;
        }
        const cJSON* byValue = cJSON_GetObjectItemCaseSensitive(item, "byValue");
        // The key "byValue" fills valueParam, the request parameter whose value picks a file out
        // of valueFiles.
        if (cJSON_IsString(byValue)) route.valueParam = byValue->valuestring;
        const cJSON* unknown = cJSON_GetObjectItemCaseSensitive(item, "unknownValue");
        if (cJSON_IsString(unknown)) route.unknownValue = unknown->valuestring;
        const cJSON* valueFile = nullptr;
        cJSON_ArrayForEach(valueFile, cJSON_GetObjectItemCaseSensitive(item, "valueFiles"))
        {
            if (cJSON_IsString(valueFile) && valueFile->string) route.valueFiles[valueFile->string] = valueFile->valuestring;
        }
        const cJSON* pair = nullptr;
        cJSON_ArrayForEach(pair, cJSON_GetObjectItemCaseSensitive(item, "after"))
        {
            const cJSON* afterOnce = cJSON_GetObjectItemCaseSensitive(pair, "once");
            const cJSON* afterThen = cJSON_GetObjectItemCaseSensitive(pair, "then");
            // Both halves must be text. The order of the pairs is kept because in answer() a later
            // match overrides an earlier one.
            if (cJSON_IsString(afterOnce) && cJSON_IsString(afterThen))
                route.after.emplace_back(afterOnce->valuestring, afterThen->valuestring);
        }
        routes_[item->string] = route;
    }
    cJSON_Delete(root);
    // File names in the routes are relative to this directory.
    replyDir_ = replyDir;
    return true;
}

// A number inside "<tag>...</tag>" of a reply file; 0 when it has none.
static int numberOf(const std::string& xml, const std::string& tag)
{
    // atoi stops at the first character that is no digit, normally the closing tag. An element
    // without a number gives 0, the same as one that is missing.
    const std::string open = "<" + tag + ">";
    const size_t at = xml.find(open);
    return at == std::string::npos ? 0 : std::atoi(xml.c_str() + at + open.size());
}

// Takes no lock: start() calls it before the server thread exists.
void StandInServer::readPlayer()
{
    // Figures of an earlier start() must not carry over when the player's reply is missing. The
    // player then has id 0 and nothing to spend.
    playerId_ = 0;
    gold_ = 0;
    carriageGold_ = 0;
    silver_ = 0;
    food_ = 0;
    maxFood_ = 0;
    maxSilver_ = 0;
    auto player = routes_.find("root/server!getPlayerInfoByUserId.action");
    std::string xml;
    if (player == routes_.end() || player->second.files.empty() ||
        !readWholeFile(replyDir_ + "/" + player->second.files.front(), xml))
        return;
    playerId_ = numberOf(xml, "playerid");
    // The reply splits gold into two parts, held here as one balance: 30 and 12 make 42.
    gold_ = numberOf(xml, "sys_gold") + numberOf(xml, "user_gold");
    carriageGold_ = numberOf(xml, "tranfercdcost");
    silver_ = numberOf(xml, "copper");
    food_ = numberOf(xml, "food");
    maxFood_ = numberOf(xml, "maxfood");
    maxSilver_ = numberOf(xml, "maxcoin");
    // -1 stands for "not counted yet". The first food trade to reach the count takes its starting
    // figure from the market reply, and until then that reply goes out as it is in the file.
    foodTraded_ = -1;
    regionPlayer_ = RegionPlayer();
    // The orders come from a different element depending on whether the player is in the new area.
    regionPlayer_.orders = numberOf(xml, "innewarea") != 0 ? numberOf(xml, "atttoken") : numberOf(xml, "token");
}

int StandInServer::getGold() const
{
    // A request may be charging the balance on a server thread at this moment.
    std::lock_guard<std::mutex> lock(mutex_);
    return gold_;
}

void StandInServer::setGold(int gold)
{
    std::lock_guard<std::mutex> lock(mutex_);
    gold_ = gold;
}

namespace {

// The player reply with the credited gold added to its "user_gold".
std::string withCreditedGold(const std::string& xml, int credited)
{
    // The file's figure never changes, so the total credited so far is added on each reply: 50 in
    // the file and 20 credited read 70. The sum is made in long long, and a reply without the
    // element comes back unchanged.
    const long long paid = std::atoll(elementText(xml, "user_gold").c_str()) + credited;
    return withElementText(xml, "user_gold", std::to_string(paid));
}

// A note field with its escapes undone; false for a "%" not followed by "23" or "25".
bool unescapedNoteField(const std::string& field, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        // "a%23b" becomes "a#b" and "%25" becomes "%". A "%" at the very end yields a code that is
        // too short and fails below, and on failure `out` may hold the part already decoded.
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        const std::string code = field.substr(i + 1, 2);
        if (code == "23") {
            out += '#';
        } else if (code == "25") {
            out += '%';
        } else {
            return false;
        }
        // Together with the loop's own step this passes the whole escape, so a decoded "%" is not
        // read again: "%2523" gives "%23", not "#".
        i += 2;
    }
    return true;
}

}  // namespace

// Sets the login id that creditPurchase() compares notes with. While it is empty, no purchase is
// credited.
void StandInServer::setAccount(const std::string& loginId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    account_ = loginId;
}

int StandInServer::getCreditedGold() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return creditedGold_;
}

// Returns the gold credited, or 0 with the reason in `why`. The note is cut at "#" into fields
// whose number tells the two forms of purchase apart.
int StandInServer::creditPurchase(const std::string& note, std::string& why)
{
    std::vector<std::string> fields;
    size_t start = 0;
    // The last piece is stored before the loop ends, so "a#b#c" gives three fields and an empty
    // note gives one empty field.
    for (size_t hash = note.find('#'); ; hash = note.find('#', start)) {
        fields.push_back(note.substr(start, hash == std::string::npos ? std::string::npos : hash - start));
        if (hash == std::string::npos) break;
        start = hash + 1;
    }
    // A full purchase names the player; a purchase of an amount ends in "channel amount".
    long long units = kFullPurchaseUnits;
    if (fields.size() == 3) {
        // For "channel 6" the amount is 6. Without a space the amount stays empty, reads as -1 and
        // is refused along with zero and sums above the limit.
        const size_t space = fields[2].find(' ');
        const std::string amount = space == std::string::npos ? std::string() : fields[2].substr(space + 1);
        units = wholeNumber(&amount);
        if (units < 1 || units > kMostPurchaseUnits) {
            why = "the note's amount is not one the price table sells";
            return 0;
        }
    } else if (fields.size() != 5) {
        why = "the note has " + std::to_string(fields.size()) + " fields, not 5 or 3";
        return 0;
    }
    std::string login;
    // Unescaped after the split, so an escaped "#" inside the login id does not cut the field in
    // two.
    if (!unescapedNoteField(fields[0], login)) {
        why = "the note's login id is badly escaped";
        return 0;
    }
    const int gold = static_cast<int>(units * kGoldPerUnit);
    std::lock_guard<std::mutex> lock(mutex_);
    // Both forms must carry the account's login id. The form with five fields also names the
    // player, who must be the one read from the player reply.
    if (account_.empty() || login != account_ || (fields.size() == 5 && fields[3] != std::to_string(playerId_))) {
        why = "the note's login id does not own its player id";
        return 0;
    }
    // Tested before either sum changes, so a refused credit leaves both as they were. Comparing
    // with the limit minus the gold keeps the test itself from overflowing.
    if (creditedGold_ > std::numeric_limits<int>::max() - gold) {
        why = "no credit of that size";
        return 0;
    }
    creditedGold_ += gold;
    // The balance stops at the largest int instead of wrapping round.
    gold_ = gold_ > std::numeric_limits<int>::max() - gold ? std::numeric_limits<int>::max() : gold_ + gold;
    return gold;
}

namespace {

// A decimal price text ("2.5") in hundredths; -1 for anything else or more than two decimals.
long long hundredthsOf(const std::string& text)
{
    // "2.5" splits into "2" and "5"; the "5" is filled up to "50", giving 250. "2" gives 200,
    // while ".5" and "2.505" give -1. Whole hundredths let prices be compared without
    // floating-point rounding.
    const size_t dot = text.find('.');
    const std::string whole = text.substr(0, dot);
    std::string cents = dot == std::string::npos ? std::string() : text.substr(dot + 1);
    if (cents.size() > 2) return -1;
    while (cents.size() < 2) cents += '0';
    const long long units = wholeNumber(&whole);
    const long long parts = wholeNumber(&cents);
    if (units < 0 || parts < 0 || units > 1000000) return -1;
    return units * 100 + parts;
}

}  // namespace

// An empty result means the trade has been made: this method moves the silver and food as well as
// checking them, so it must run once for a request.
std::string StandInServer::foodRefusal(const Route& route, const QueryParams& params)
{
    // Read as text: the server's thread makes no engine objects.
    std::string market;
    if (!readWholeFile(replyDir_ + "/" + route.priceFrom, market)) return "数据错误";
    const bool blackMarket = route.trade == "blackMarket";
    const bool selling = route.trade == "sell";
    const bool refused = !selling && route.trade != "buy" && !blackMarket;
    // The day's price of the market reply, twice that at the black market.
    long long price = hundredthsOf(elementText(market, "price"));
    // An unknown trade, or a price that is missing, malformed or zero, ends here before anything
    // is counted.
    if (refused || price <= 0) return "数据错误";
    // Doubled before the posted price is compared, so with a market price of 2.5 a black market
    // buyer has to post 5.
    if (blackMarket) price *= 2;
    const std::string wrongAmount = selling ? "出售数量有误" : "购买数量有误";
    const long long amount = wholeNumber(findParam(params, "num"));
    // Amounts go in hundreds, from 100 to 1000000. A missing or malformed number arrives as -1 and
    // fails as well. The upper limit also keeps amount times price well within long long.
    if (amount < 100 || amount % 100 != 0 || amount > 1000000) return wrongAmount;
    // The posted price is optional. Compared in hundredths, "2.5" and "2.50" are the same.
    if (const std::string* posted = findParam(params, "price")) {
        if (hundredthsOf(*posted) != price) return "价格不符，请重新确认";
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // The first trade to get here starts from what the market reply says was already traded; later
    // trades go on from the server's own count.
    if (foodTraded_ < 0) foodTraded_ = numberOf(market, "crutrade");
    const long long quotaLeft = static_cast<long long>(numberOf(market, "maxtrade")) - foodTraded_;
    // Silver changes hands in whole coins, the buyer's rounded up, the seller's down.
    const long long silver = selling ? amount * price / 100 : (amount * price + 99) / 100;
    // With amounts in whole hundreds the division leaves no remainder: 300 at 2.55 is 765 silver
    // for buyer and seller alike. Either branch finishes its checks before it changes a balance,
    // and the lock is held throughout.
    if (selling) {
        if (amount > food_) return "粮食不足";
        if (amount > quotaLeft) return wrongAmount;
        if (silver > static_cast<long long>(maxSilver_) - silver_) return "银币库存已满";
        silver_ += static_cast<int>(silver);
        food_ -= static_cast<int>(amount);
    } else {
        if (amount > static_cast<long long>(maxFood_) - food_) return wrongAmount;
        // The day's quota binds ordinary buying and selling; the black market is neither limited
        // by it nor counted towards it below.
        if (!blackMarket && amount > quotaLeft) return wrongAmount;
        if (silver > silver_) return "银币不足";
        silver_ -= static_cast<int>(silver);
        food_ += static_cast<int>(amount);
    }
    if (!blackMarket) foodTraded_ += amount;
    return std::string();
}

std::string StandInServer::withFoodTraded(const std::string& reply) const
{
    // The last closing tag is the outer one, so the new balances land just inside the reply's root
    // element. They are totals, not differences. A reply without that tag is sent as it is.
    const size_t close = reply.rfind("</results>");
    if (close == std::string::npos) return reply;
    std::lock_guard<std::mutex> lock(mutex_);
    return reply.substr(0, close) + "<playerupdateinfo><copper>" + std::to_string(silver_) + "</copper><food>" +
           std::to_string(food_) + "</food></playerupdateinfo>" + reply.substr(close);
}

std::string StandInServer::withMarketCounted(const std::string& reply) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return foodTraded_ < 0 ? reply : withElementText(reply, "crutrade", std::to_string(foodTraded_));
}

// Hands out the route's files in turn and then repeats the last: with a, b and c, the fourth
// request gets c again. The turn is stored in the route itself, so the route is taken by
// reference, and the lock keeps two requests from taking the same turn.
std::string StandInServer::takeFile(Route& route)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (route.files.empty()) return "";
    const std::string file = route.files[std::min(route.turn, route.files.size() - 1)];
    if (route.turn + 1 < route.files.size()) ++route.turn;
    return file;
}

// Uses the parameter's value as an index: with three files "1" gives the second and "9" the last.
// A value that is missing, not all digits or longer than five digits gives the first.
std::string StandInServer::fileByParam(const Route& route, const QueryParams& params) const
{
    if (route.files.empty()) return "";
    const std::string* value = findParam(params, route.fileByParam);
    size_t index = 0;
    if (value && !value->empty() && value->size() < 6 &&
        value->find_first_not_of("0123456789") == std::string::npos) {
        index = static_cast<size_t>(std::strtoul(value->c_str(), nullptr, 10));
    }
    return route.files[std::min(index, route.files.size() - 1)];
}

// Refuses inside the reply, with HTTP status 200 and state 0, unlike refuse(), which sends an HTTP
// error. It takes no lock, which matters because answer() also calls it while holding mutex_.
void StandInServer::refuseCommand(httplib::Response& response, SeenRequest& seen, const std::string& message)
{
    const std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<results><state>0</state><message>" +
                            message + "</message></results>\n";
    response.set_content(gzip(kReplyPrefix + xml), "application/octet-stream");
    response.status = 200;
    seen.status = 200;
    seen.note = "refused: " + message;
}

bool StandInServer::start(const std::string& replyDir, int port, FaultPlan faults, const std::string& overlay)
{
    // An earlier server thread has to be joined before the routes and state it uses are replaced.
    stop();
    routes_.clear();
    answered_.clear();
    served_.clear();
    priced_.clear();
    // 0 means that no cooldown price has been shown, so a confirmation is refused until one is
    // asked for.
    quotedCooldownCost_ = 0;
    if (!readRoutes(replyDir, "road/routes.json")) return false;
    // Read second, so that its routes replace those of the same name.
    if (!overlay.empty() && !readRoutes(replyDir, overlay)) return false;
    // Needs the routes just read, and must come before readRegionRights(), which adds the player's
    // id to the histories that may be viewed.
    readPlayer();
    readRegionRights();
    faults_ = std::move(faults);
    server_ = std::make_unique<httplib::Server>();
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    };
    // Address reuse only, not port sharing, so a port another server listens on is refused.
    server_->set_socket_options([](int socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // One handler takes GET and POST for any path; telling the addresses apart is left to
    // handle().
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    // Port 0 lets the system choose a free one. Binding happens here and not on the thread, so a
    // failure can be returned to the caller and the base URL is known once start() returns.
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) {
            engine::log("stand-in: no free port on 127.0.0.1");
            server_.reset();
            port_ = 0;
            return false;
        }
    } else if (!server_->bind_to_port("127.0.0.1", port)) {
        engine::log("stand-in: port %d on 127.0.0.1 is already taken", port);
        server_.reset();
        return false;
    } else {
        port_ = port;
    }
    // The thread gets the plain pointer, which stays valid because stop() joins the thread before
    // it resets server_.
    httplib::Server* server = server_.get();
    thread_ = std::thread([server] { server->listen_after_bind(); });
    // Requests sent before the thread listens would wait in the backlog anyway; waiting here
    // only makes the start-up order plain.
    for (int i = 0; i < 200 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return true;
}

// The order counts: stopping makes the listening call return, the join waits for that, and then
// the server can be destroyed. With no server running there is nothing to stop or join.
void StandInServer::stop()
{
    if (server_) server_->stop();
    if (thread_.joinable()) thread_.join();
    server_.reset();
    port_ = 0;
}

std::string StandInServer::getBaseURL() const
{
    return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

std::vector<SeenRequest> StandInServer::getSeenRequests() const
{
    // Returns a copy, so the caller can go through it while further requests are being added.
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
}

void StandInServer::setWorldPlayer(const WorldPlayer& player)
{
    std::lock_guard<std::mutex> lock(mutex_);
    worldPlayer_ = player;
}


// Checks without charging; an empty result lets the command through. chargeWorldPurchase() locks
// again afterwards and takes the gold.
std::string StandInServer::worldRefusal(const std::string& name, const QueryParams& params) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (name == "root/world!recoverNewAreaTranferCD.action") {
        // Its own count of what a clearing may take: the hours still to run, no more than held.
        const long long hours = (worldPlayer_.transferCdMs + 3599999) / 3600000;
        // 5400000 milliseconds, an hour and a half, count as 2 hours. With one token held the
        // limit is 1, and with no time left it is 0, so any request is refused.
        const long long allowed = std::min<long long>(hours, worldPlayer_.attackTokens);
        const long long asked = wholeNumber(findParam(params, "attTokenNum"));
        if (asked < 1 || asked > allowed) return "攻击令数量不对";
    } else if (name == "root/world!applyToNewArea.action") {
        // The text and the time stamp, nothing else: an "&" or "=" typed stays inside the text.
        const std::string* text = findParam(params, "appInfo");
        if (!text || text->empty() || params.size() != 2) return "申请内容不对";
    } else if (name == "root/world!passNewAreaApply.action" || name == "root/world!useNewAreaNationToken.action") {
        if (!worldPlayer_.hasOffice) return "您没有权限";
    }
    return std::string();
}

// Returns an empty string both when the price was paid and when the command costs nothing.
std::string StandInServer::chargeWorldPurchase(const std::string& name)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool slot = name == "root/world!buyMaxNewAreaTokenNum.action";
    int price = 0;
    // The price rises with the slots already bought: 50 for the first, 100 for the second, 150 for
    // the third. The count goes up after payment, so a refused purchase does not make the next one
    // dearer.
    if (slot) price = 50 * (worldPlayer_.tokenSlotsBought + 1);
    else if (name == "root/world!buyMaxTransferCD.action") price = carriageGold_;
    if (price <= 0) return std::string();
    if (gold_ < price) return "金币不足";
    gold_ -= price;
    if (slot) ++worldPlayer_.tokenSlotsBought;
    return std::string();
}

void StandInServer::setRegionPlayer(const RegionPlayer& player)
{
    std::lock_guard<std::mutex> lock(mutex_);
    regionPlayer_ = player;
}

StandInServer::RegionPlayer StandInServer::getRegionPlayer() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return regionPlayer_;
}

// Collects, before the server listens, whose attack histories the player may look at and which
// battle reports belong to him. regionRefusal() checks requests against these two sets.
void StandInServer::readRegionRights()
{
    historyPlayers_.clear();
    ownReports_.clear();
    // Id 0 means that no player was read.
    if (playerId_ != 0) historyPlayers_.insert(std::to_string(playerId_));
    // A command without a route gives an empty list, so the loops below pass over it.
    auto filesOf = [this](const char* name) {
        auto route = routes_.find(name);
        return route == routes_.end() ? std::vector<std::string>() : route->second.files;
    };
    // Read as text: the server's thread makes no engine objects.
    for (const char* name : {"root/world!lookAreaCity.action", "root/area!getAllCity.action"}) {
        for (const std::string& file : filesOf(name)) {
            std::string xml;
            if (!readWholeFile(replyDir_ + "/" + file, xml)) continue;
            for (size_t at = xml.find("<city>"); at != std::string::npos; at = xml.find("<city>", at + 1)) {
                const size_t close = xml.find("</city>", at);
                // The record is cut out before its elements are read, so a value missing here is
                // not taken from the next city. An unclosed record runs to the end of the text.
                const std::string city = xml.substr(at, close == std::string::npos ? std::string::npos : close - at);
                // A city marked as attacked by the player opens its holder's history to him.
                if (elementText(city, "attackedbyyou") == "1") historyPlayers_.insert(elementText(city, "playerid"));
            }
        }
    }
    for (const char* name : {"root/world!getAttackHistory.action", "root/battle!getComboList.action"}) {
        for (const std::string& file : filesOf(name)) {
            std::string xml;
            if (!readWholeFile(replyDir_ + "/" + file, xml)) continue;
            const std::string open = "<reportid>";
            for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
                const size_t from = at + open.size();
                const size_t end = xml.find("</reportid>", from);
                if (end != std::string::npos) ownReports_.insert(xml.substr(from, end - from));
            }
        }
    }
}

// Gives the reason for a refusal, or an empty string to let the command through. It also changes
// state: one command stores a price and another is charged it. `file` is the reply about to be
// sent.
std::string StandInServer::regionRefusal(const std::string& name, const QueryParams& params, const std::string& file)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool attack = name == "root/world!attackOtherAreaCity.action";
    const bool automatic = name == "root/world!startAutoAttack.action";
    // The cooldown blocks single and automatic attacks alike until the paid confirmation below
    // clears it.
    if ((attack || automatic) && regionPlayer_.orderCooldown) return "军令还没有冷却";
    if (automatic) {
        const long long times = wholeNumber(findParam(params, "times"));
        if (times < 1 || times > regionPlayer_.orders) return "扫讨次数不对";
    } else if (name == "root/world!investArea.action") {
        const long long type = wholeNumber(findParam(params, "investType"));
        if (type < 1 || type > 3) return "投资类型不对";
    } else if (name == "root/battle!cdRecover.action") {
        // The price the player is shown is the one the confirmation is charged.
        std::string quote;
        // A reply that cannot be read, or a negative cost, stores 0, which the confirmation treats
        // as no price shown.
        quotedCooldownCost_ = readWholeFile(replyDir_ + "/" + file, quote) ? std::max(0, numberOf(quote, "cost")) : 0;
    } else if (name == "root/battle!cdRecoverConfirm.action") {
        // A quote is good for one payment: after a quote of 20, a balance of 50 falls to 30 and a
        // second confirmation is refused. With too little gold the quote stays, so the player can
        // confirm later.
        if (quotedCooldownCost_ < 1) return "请先确认花费";
        if (gold_ < quotedCooldownCost_) return "金币不足";
        gold_ -= quotedCooldownCost_;
        quotedCooldownCost_ = 0;
        regionPlayer_.orderCooldown = false;
    } else if (name == "root/world!getAttackHistory.action") {
        const std::string* player = findParam(params, "playerId");
        // wholeNumber() gives -1 for a missing parameter, so the pointer is not followed when it
        // is null.
        if (wholeNumber(player) < 1 || !historyPlayers_.count(*player)) return "只能查看自己的记录";
    } else if (name == "root/fight.action") {
        const std::string* report = findParam(params, "id");
        if (!report || !ownReports_.count(*report)) return "只能查看自己的战报";
    }
    return std::string();
}

// Tells whether the planned fault hits this request. The slot is tested and emptied under one
// lock, so a fault strikes once even when two requests arrive together. An empty slot means none
// is planned.
bool StandInServer::takeFault(std::string& slot, const std::string& name, const char* kind)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (slot.empty() || slot != name) return false;
    slot.clear();
    served_.push_back({kind, name});
    return true;
}

std::vector<ServedFault> StandInServer::getServedFaults() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return served_;
}

void StandInServer::refuse(httplib::Response& response, SeenRequest& seen, int status, const std::string& why)
{
    response.status = status;
    response.set_content(why, "text/plain; charset=utf-8");
    seen.status = status;
    seen.note = why;
}

void StandInServer::handle(const httplib::Request& request, httplib::Response& response)
{
    SeenRequest seen;
    // The raw target, not the server library's decoding: malformed escapes must be refused.
    const std::string& target = request.target;
    const size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    const std::string query = question == std::string::npos ? std::string() : target.substr(question + 1);
    // sizeof counts the closing zero byte, hence the minus one. "/tarvo/root/fight.action" becomes
    // the route "root/fight.action".
    const size_t prefixLength = sizeof kRoutePrefix - 1;
    if (path.compare(0, prefixLength, kRoutePrefix) != 0) {
        seen.route = path;
        refuse(response, seen, 404, "no such address");
    } else {
        seen.route = path.substr(prefixLength);
        QueryParams params;
        std::map<std::string, std::string> cookies;
        auto route = routes_.find(seen.route);
        if (route == routes_.end()) {
            refuse(response, seen, 404, "no such command");
        } else if (!parseQuery(query, params)) {
            refuse(response, seen, 400, "malformed query");
        } else if (!parseCookies(request.get_header_value("Cookie"), cookies)) {
            refuse(response, seen, 400, "malformed cookie header");
        } else {
            answer(route->second, seen.route, params, cookies, response, seen);
        }
    }
    // Locked after answer() has returned, because answer() and its helpers lock the same mutex.
    // Refused requests are recorded too.
    std::lock_guard<std::mutex> lock(mutex_);
    seen_.push_back(seen);
}

// The checks that can refuse come before the file is chosen and before the command is noted as
// answered, so a refused command does not trigger another route's "once" or "after". A check that
// charges must therefore stay the last one able to refuse.
void StandInServer::answer(Route& route, const std::string& name, const QueryParams& params,
                           const std::map<std::string, std::string>& cookies, httplib::Response& response,
                           SeenRequest& seen)
{
    // Placed first, so a command hit by this fault charges nothing and changes no player state.
    if (takeFault(faults_.errorRoute, name, "error")) {
        refuse(response, seen, 500, "fault: internal error");
        return;
    }
    if (takeFault(faults_.lateRoute, name, "late")) {
        seen.note = "fault: late";
        // The request is carried out in full after the wait, even if the client has given up by
        // then. The sleep holds no lock, so other requests go on being answered; 1.5 seconds
        // become 1500 milliseconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(faults_.lateSeconds * 1000)));
    }
    if (route.kind == "session") {
        const TicketCheck check = checkSessionTicket(params, salt_);
        if (check != TicketCheck::Valid) {
            refuse(response, seen, 403, std::string("ticket ") + ticketCheckName(check));
            return;
        }
        std::string session;
        {
            // The counter and the set change under one lock, so two sessions opened together get
            // different names. The name goes out as a cookie, which the check further down looks
            // up in sessions_.
            std::lock_guard<std::mutex> lock(mutex_);
            session = "host-" + std::to_string(nextSession_++);
            sessions_.insert(session);
        }
        // An empty 200 body is how the game server opens a session.
        response.status = 200;
        response.set_header("Set-Cookie", std::string(kSessionCookie) + "=" + session + "; Path=/");
        seen.status = 200;
        return;
    }
    // Registration is recognised by the name of the route's first file and must carry a user id.
    if (route.kind == "site" && !route.files.empty() && route.files.front().find("register") != std::string::npos) {
        const std::string* user = findParam(params, "userid");
        if (!user || user->empty()) {
            refuse(response, seen, 400, "registration without a user id");
            return;
        }
    }
    // These kinds need a session from an earlier "session" request. Other kinds are answered
    // without one, so a new kind that touches the player's state has to be listed here.
    if (route.kind == "game" || route.kind == "clearing" || route.kind == "strengthen" || route.kind == "world" ||
        route.kind == "region" || route.kind == "food" || route.kind == "foodMarket" || route.kind == "dailyGold" ||
        route.kind == "copperBoard" || route.kind == "priced") {
        auto cookie = cookies.find(kSessionCookie);
        std::lock_guard<std::mutex> lock(mutex_);
        if (cookie == cookies.end() || !sessions_.count(cookie->second)) {
            response.status = 403;
            response.set_content("no session", "text/plain; charset=utf-8");
            seen.status = 403;
            seen.note = "no session";
            return;
        }
    }
    // A creator of 0 means that the command is open to anyone.
    if (route.kind == "game" && route.creator != 0 && route.creator != playerId_) {
        // The party's rights are the server's: what the room shows decides nothing.
        refuseCommand(response, seen, "只有队长才能进行此操作");
        return;
    }
    if (route.kind == "game") {
        for (const std::string& param : route.required) {
            // A required parameter must be a whole number of at least 1, so "0" or other text is
            // refused as if it were missing.
            if (wholeNumber(findParam(params, param)) < 1) {
                refuseCommand(response, seen, "缺少参数 " + param);
                return;
            }
        }
    }
    if (route.kind == "game" && !route.holders.empty()) {
        const std::string refusal = siteRefusal(route, params);
        if (!refusal.empty()) {
            refuseCommand(response, seen, refusal);
            return;
        }
    }
    if (route.kind == "game") {
        int price = 0;
        // Matching prices add up: a fixed 10 and a 5 for "type=2" make 15 when type is 2 and 10
        // otherwise.
        for (const Price& entry : route.prices) {
            const std::string* value = entry.param.empty() ? nullptr : findParam(params, entry.param);
            if (entry.param.empty() || (value && *value == entry.value)) price += entry.gold;
        }
        if (price > 0) {
            // The test and the charge share one lock, so two requests cannot spend the same gold.
            std::lock_guard<std::mutex> lock(mutex_);
            if (gold_ < price) {
                refuseCommand(response, seen, "金币不足");
                return;
            }
            gold_ -= price;
        }
    }
    if (route.kind == "food") {
        const std::string refusal = foodRefusal(route, params);
        if (!refusal.empty()) {
            refuseCommand(response, seen, refusal);
            return;
        }
    }
    // These kinds build their reply themselves, refusals included, and skip the choice of file
    // below. An empty text means that they could not get their files.
    if (route.kind == "clearing" || route.kind == "strengthen" || route.kind == "copperBoard") {
        const std::string xml = route.kind == "clearing"     ? clearing(route, name, params)
                                : route.kind == "strengthen" ? strengthen(route, params)
                                                             : copperClaim(route, params);
        if (xml.empty()) {
            refuse(response, seen, 500, "reply file missing");
            return;
        }
        response.set_content(gzip(kReplyPrefix + xml), "application/octet-stream");
        response.status = 200;
        seen.status = 200;
        return;
    }
    if (route.kind == "world") {
        std::string refusal = worldRefusal(name, params);
        // Charged just when the command is otherwise allowed.
        if (refusal.empty()) refusal = chargeWorldPurchase(name);
        if (!refusal.empty()) {
            // Refused as the game server refuses: a reply whose message the game shows.
            const std::string body = gzip(std::string(kReplyPrefix) + "<?xml version=\"1.0\" encoding=\"UTF-8\"?><results><state>1</state><flag>2</flag><msg>" +
                        refusal + "</msg></results>");
            response.set_content(body, "application/octet-stream");
            response.status = 200;
            seen.status = 200;
            seen.note = "refused: " + refusal;
            return;
        }
    }
    if (route.kind == "region") {
        // Passes the file whose turn it is without moving the turn on, so a price read from it is
        // the one in the reply takeFile() hands out next.
        const std::string refusal = regionRefusal(
            name, params, route.files.empty() ? std::string() : route.files[std::min(route.turn, route.files.size() - 1)]);
        if (!refusal.empty()) {
            refuseCommand(response, seen, refusal);
            return;
        }
    }
    if (route.kind == "priced") {
        const std::string refusal = pricedRefusal(route, params);
        if (!refusal.empty()) {
            refuseCommand(response, seen, refusal);
            return;
        }
    }
    if (route.kind == "dailyGold") {
        const std::string refusal = dailyGoldRefusal(route, params);
        if (!refusal.empty()) {
            refuseCommand(response, seen, refusal);
            return;
        }
    }
    std::string file;
    // A route that picks by value ignores turns and indexes, and refuses a value it has no file
    // for.
    if (!route.valueParam.empty()) {
        const std::string* value = findParam(params, route.valueParam);
        auto known = value ? route.valueFiles.find(*value) : route.valueFiles.end();
        if (known == route.valueFiles.end()) {
            refuseCommand(response, seen, route.unknownValue.empty() ? "数据错误" : route.unknownValue);
            return;
        }
        file = known->second;
    } else {
        file = route.fileByParam.empty() ? takeFile(route) : fileByParam(route, params);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // "once" is looked at first and the "after" pairs in order, so the last match wins. The
        // command's own name is added afterwards: a route naming itself in "once" sends its usual
        // file the first time and "then" from the second on.
        if (!route.once.empty() && answered_.count(route.once)) file = route.then;
        for (const auto& [once, then] : route.after) {
            if (answered_.count(once)) file = then;
        }
        answered_.insert(name);
    }
    std::string body;
    if (!readWholeFile(replyDir_ + "/" + file, body)) {
        engine::log("stand-in: reply file missing (%s)", file.c_str());
        refuse(response, seen, 500, "reply file missing");
        return;
    }
    if (name == "root/server!getPlayerInfoByUserId.action") {
        std::lock_guard<std::mutex> lock(mutex_);
        // The reply file knows nothing of purchases, so their gold is added here; with none the
        // file's bytes stay untouched.
        if (creditedGold_ > 0) body = withCreditedGold(body, creditedGold_);
    }
    // Both additions work on plain XML and must come before the compression below. For food,
    // foodRefusal() has already moved the balances.
    if (route.kind == "food") body = withFoodTraded(body);
    if (route.kind == "foodMarket") body = withMarketCounted(body);
    if (route.kind == "game" || route.kind == "world" || route.kind == "region" || route.kind == "food" ||
        route.kind == "foodMarket" || route.kind == "dailyGold" || route.kind == "priced") {
        body = gzip(kReplyPrefix + body);
        if (takeFault(faults_.truncatedRoute, name, "truncated")) {
            // Cut after compressing, so the client gets a complete HTTP reply whose gzip data ends
            // halfway.
            body.resize(body.size() / 2);
            seen.note = "fault: truncated";
        }
        response.set_content(body, "application/octet-stream");
    } else if (route.kind == "static") {
        response.set_content(body, "application/octet-stream");
    } else {
        // The remaining kinds send their file as JSON, without the leading bytes and uncompressed.
        response.set_content(body, "application/json; charset=utf-8");
    }
    response.status = 200;
    seen.status = 200;
}

// Works in two requests: the first quotes a price for a building queue and remembers it in
// priced_, the second, known by its command name, uses the quote up.
std::string StandInServer::clearing(const Route& route, const std::string& name, const QueryParams& params)
{
    const std::string* queue = findParam(params, "cId");
    const std::string refusal = "<results><state>0</state><message>";
    const std::string end = "</message></results>";
    if (!queue || queue->empty()) return refusal + "没有指定建筑队列" + end;
    const bool paying = name.find("!fastC.action") != std::string::npos;
    std::lock_guard<std::mutex> lock(mutex_);
    if (paying) {
        // Only a queue whose price the player was shown may be paid for, once.
        auto priced = priced_.find(*queue);
        if (priced == priced_.end()) return refusal + "价格不符，请重新确认" + end;
        // Removing the quote means that the same queue needs a fresh one before it can be finished
        // again.
        priced_.erase(priced);
        // answer() returns early for this kind, so the command is noted as answered here.
        answered_.insert(name);
        return "<results><state>1</state></results>";
    }
    // Read as text: the server's thread makes no engine objects.
    std::string city;
    if (!readWholeFile(replyDir_ + "/" + route.file, city)) return std::string();
    for (size_t at = city.find("<constructordto>"); at != std::string::npos;
         at = city.find("<constructordto>", at + 1)) {
        const size_t close = city.find("</constructordto>", at);
        const std::string entry = city.substr(at, close == std::string::npos ? std::string::npos : close - at);
        if (elementText(entry, "cid") != *queue) continue;
        // One gold a started minute of the queue's time, at least one.
        const long long left = std::atoll(elementText(entry, "ctime").c_str());
        // 0 to 60000 milliseconds cost 1 gold and 60001 cost 2, as adding 59999 rounds a started
        // minute up.
        const int price = static_cast<int>(std::max<long long>(1, (left + 59999) / 60000));
        priced_[*queue] = price;
        answered_.insert(name);
        return "<results><state>1</state><cost>" + std::to_string(price) + "</cost></results>";
    }
    return refusal + "没有这个建筑队列" + end;
}

std::string StandInServer::siteRefusal(const Route& route, const QueryParams& params) const
{
    const std::string* holder = findParam(params, "id");
    // Requests that name a holder, or have no id at all, pass without a check here.
    if (!holder || *holder != "-1") return std::string();
    const std::string* site = findParam(params, route.siteParam);
    // Read as text: the server's thread makes no engine objects.
    std::string list;
    if (!site || !readWholeFile(replyDir_ + "/" + route.holders, list)) return "没有这个资源";
    const std::string open = "<" + route.siteRecord + ">";
    for (size_t at = list.find(open); at != std::string::npos; at = list.find(open, at + 1)) {
        const size_t close = list.find("</" + route.siteRecord + ">", at);
        const std::string entry = list.substr(at, close == std::string::npos ? std::string::npos : close - at);
        // The first record for the site decides; if none matches, the site is refused as unknown
        // after the loop.
        if (elementText(entry, route.siteKey) != *site) continue;
        // Only the local power is attacked as "-1"; a player's site names its holder.
        return elementText(entry, "playername") == "地方势力" ? std::string() : "该资源已被玩家占领";
    }
    return "没有这个资源";
}

// Finds the item on the equipment page and compares the posted gold with the price worked out from
// that page. An empty result means that the page could not be read.
std::string StandInServer::strengthen(const Route& route, const QueryParams& params)
{
    const std::string refusal = "<results><state>0</state><message>";
    const std::string end = "</message></results>";
    const std::string* store = findParam(params, "storeId");
    if (!store || store->empty()) return refusal + "没有指定装备" + end;
    // Read as text: the server's thread makes no engine objects.
    std::string page;
    if (!readWholeFile(replyDir_ + "/" + route.file, page)) return std::string();
    bool found = false;
    // `found` is part of the loop's condition, so the search stops at the item and a later record
    // cannot overwrite the result.
    for (size_t at = page.find("<equip>"); at != std::string::npos && !found; at = page.find("<equip>", at + 1)) {
        const size_t close = page.find("</equip>", at);
        found = elementText(page.substr(at, close == std::string::npos ? std::string::npos : close - at),
                            "storeid") == *store;
    }
    if (!found) return refusal + "装备不存在" + end;
    const int magic = std::atoi(elementText(page, "magic").c_str());
    // A magic of 30 makes the price 70; from 100 on it is 0, not negative.
    const int price = std::max(0, 100 - magic);
    const std::string* gold = findParam(params, "gold");
    // A gold value that is missing, empty or "0" passes without a comparison. Anything else must
    // equal the price exactly.
    if (gold && !gold->empty() && *gold != "0" && *gold != std::to_string(price)) {
        return refusal + "价格不符，请重新确认" + end;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    // This method is not given the command's name, so it notes the fixed one. A route waiting for
    // it must use this same spelling.
    answered_.insert("root/equip!upgradeMyEquip.action");
    return "<results><state>1</state><storeid>" + *store + "</storeid></results>";
}

std::string StandInServer::dailyGoldRefusal(const Route& route, const QueryParams& params)
{
    // Read as text: the server's thread makes no engine objects.
    std::string page;
    // An unreadable page gives price 0, which is refused below like a task that was not chosen.
    const int price = readWholeFile(replyDir_ + "/" + route.priceFrom, page) ? numberOf(page, "donegold") : 0;
    std::lock_guard<std::mutex> lock(mutex_);
    if (route.chosen.empty() || !answered_.count(route.chosen) || price < 1) return "没有进行中的任务";
    const std::string* gold = findParam(params, "gold");
    // The posted gold may be left out; if sent, it must match the price.
    if (gold && *gold != std::to_string(price)) return "价格不符，请重新确认";
    if (gold_ < price) return "金币不足";
    gold_ -= price;
    return std::string();
}

// Replays the player's moves on the server's own board and pays out if the posted result agrees.
// The first file holds the board dealt at the start, the second the reward together with the next
// board.
std::string StandInServer::copperClaim(const Route& route, const QueryParams& params)
{
    const std::string refusal = "<results><state>0</state><message>";
    const std::string end = "</message></results>";
    if (route.files.size() < 2) return std::string();
    // Read as text: the server's thread makes no engine objects.
    std::string dealt;
    std::string reward;
    if (!readWholeFile(replyDir_ + "/" + route.files[0], dealt) ||
        !readWholeFile(replyDir_ + "/" + route.files[1], reward))
        return std::string();
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string dealtSquare = elementText(dealt, "square");
    // A negative value means that no board is held, so the one from the first file is taken.
    if (copperSquare_ < 0) copperSquare_ = wholeNumber(&dealtSquare);
    // Nine cells of one bit make 0 to 511; anything outside that is no board.
    if (copperSquare_ < 0 || copperSquare_ > 511) return refusal + "棋盘数据有误" + end;
    // Cell 0 is the highest of the nine base-2 digits.
    int cells[9];
    // 5 is 000000101 in nine digits, so cells 6 and 8 hold 1 and the others 0.
    for (int i = 0; i < 9; ++i) cells[i] = static_cast<int>((copperSquare_ >> (8 - i)) & 1);
    // Move n: the first cell takes the second's content, the second the third's, the third the
    // first's.
    static const int kMoves[12][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {6, 3, 0}, {7, 4, 1}, {8, 5, 2},
                                      {8, 7, 6}, {5, 4, 3}, {2, 1, 0}, {2, 5, 8}, {1, 4, 7}, {0, 3, 6}};
    for (const char* key : {"step1", "step2"}) {
        // Moves run from 1 to 12, and 0 means that the step was not used. A missing step reads as
        // -1 and is refused.
        const long long move = wholeNumber(findParam(params, key));
        if (move < 0 || move > 12) return refusal + "移动步骤有误" + end;
        if (move == 0) continue;
        const int* m = kMoves[move - 1];
        // The first cell is saved before it is overwritten. Move 1 turns a top row of 1 0 0 into 0
        // 0 1. Moves 7 to 12 shift the same rows and columns the other way.
        const int first = cells[m[0]];
        cells[m[0]] = cells[m[1]];
        cells[m[1]] = cells[m[2]];
        cells[m[2]] = first;
    }
    std::string board;
    for (int cell : cells) board += static_cast<char>('0' + cell);
    static const int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                     {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
    int lines = 0;
    // Three equal cells make a line, zeros as well as ones, so a board of nothing but zeros has 8.
    // The bool adds 0 or 1.
    for (const auto& line : kLines) lines += cells[line[0]] == cells[line[1]] && cells[line[1]] == cells[line[2]];
    const std::string* square = findParam(params, "square");
    // The client posts the board as nine digits and its count of lines; both must match what was
    // worked out here.
    if (!square || *square != board || wholeNumber(findParam(params, "combo")) != lines)
        return refusal + "领取数据有误" + end;
    const std::string nextSquare = elementText(reward, "square");
    // The next claim is checked against the board dealt with this reward. If the reward holds
    // none, the value becomes -1 and the next claim goes back to the first file.
    copperSquare_ = wholeNumber(&nextSquare);
    return reward;
}

namespace {

// The text of the first "<tag>...</tag>" of `xml`; false when it has none.
bool elementText(const std::string& xml, const std::string& tag, std::string& text)
{
    // Unlike the version with two parameters, this one tells a missing element from an empty one.
    // On false, `text` keeps its value.
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    const size_t at = xml.find(open);
    if (at == std::string::npos) return false;
    const size_t end = xml.find(close, at + open.size());
    if (end == std::string::npos) return false;
    text = xml.substr(at + open.size(), end - at - open.size());
    return true;
}

// The record "<record>...</record>" of `xml` whose `key` reads `id`; false without one.
bool findRecord(const std::string& xml, const std::string& record, const std::string& key, const std::string& id,
                std::string& found)
{
    const std::string open = "<" + record + ">";
    const std::string close = "</" + record + ">";
    for (size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + open.size())) {
        const size_t end = xml.find(close, at);
        // An unclosed record ends the search, so nothing after it is looked at.
        if (end == std::string::npos) return false;
        const std::string body = xml.substr(at + open.size(), end - at - open.size());
        std::string value;
        if (elementText(body, key, value) && value == id) {
            found = body;
            return true;
        }
    }
    return false;
}

}  // namespace

// An empty result means that the command may go ahead and its price has been taken; a refusal
// leaves the balances alone.
std::string StandInServer::pricedRefusal(const Route& route, const QueryParams& params)
{
    // Read as text: the server's thread makes no engine objects.
    std::string page;
    if (!readWholeFile(replyDir_ + "/" + route.priceFrom, page)) return "数据错误";
    // Without a record name the price is looked up in the whole page, otherwise in the matching
    // record. The free count and the gold switch below are read from the page either way.
    std::string priced = page;
    if (!route.record.empty()) {
        const long long id = wholeNumber(findParam(params, route.idParam));
        // The id is turned into a number and back before the comparison, so "007" finds the record
        // with id 7.
        if (id < 0 || !findRecord(page, route.record, route.recordKey, std::to_string(id), priced)) return "数据错误";
    }
    // Without a price key the command is free: only its record is checked.
    std::string priceText = "0";
    // Without a price key the preset "0" gives a price of 0. With a key, a missing element or text
    // that is no whole number gives -1 and is refused.
    const long long price =
        route.priceKey.empty() || elementText(priced, route.priceKey, priceText) ? wholeNumber(&priceText) : -1;
    if (price < 0) return "数据错误";
    const long long charged = !route.freeWhen.empty() && numberOf(page, route.freeWhen) > 0 ? 0 : price;
    // The client posts the price under the same name as in the page. It is compared with what will
    // be charged, so while the command is free a posted price must be 0.
    if (const std::string* posted = route.priceKey.empty() ? nullptr : findParam(params, route.priceKey)) {
        if (wholeNumber(posted) != charged) return "价格不符，请重新确认";
    }
    if (!route.goldParam.empty()) {
        const long long gold = wholeNumber(findParam(params, route.goldParam));
        // The switch must be sent as 0 or 1; a missing one reads as -1 and is refused. A 1 is
        // accepted if the page's own "gold" element is 1.
        if (gold != 0 && gold != 1) return "数据错误";
        if (gold == 1 && numberOf(page, "gold") != 1) return "不能使用金币";
    }
    const bool silver = route.currency == "silver";
    std::lock_guard<std::mutex> lock(mutex_);
    // A reference, so the test and the deduction below work on whichever balance the route names.
    // Any currency other than "silver" means gold.
    int& balance = silver ? silver_ : gold_;
    if (balance < charged) return silver ? "银币不足" : "金币不足";
    // The charge is no larger than the balance, which is an int, so the cast loses nothing.
    balance -= static_cast<int>(charged);
    return std::string();
}

}  // namespace host
