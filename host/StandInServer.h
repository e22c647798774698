// The stand-in servers the host plays the road against, on one loopback port: the login and
// activity web site under "/tarvo/site/" (JSON bodies), the static file host under
// "/tarvo/static/" and the game server under "/tarvo/root/" (compressed XML behind the reply
// prefix). What each address answers is read from the reply folder's "road/routes.json" and
// a road's own routes file over it; the replies are files of that folder, shared with the tests. A route may answer a list of files in turn (the last one then stays), another file
// once other routes have been answered, may be kept
// to the party's creator, and may cost gold by the stand-in's own prices: the player's gold is
// the stand-in's, from its player reply, and a command the player cannot pay for is refused.
#pragma once

#include "host/ServedFault.h"
#include "host/requestParsing.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace host {

// Faults a run can ask for; each hits the first request of its route (the path after
// "/tarvo/", e.g. "root/server!getPlayerInfoByUserId.action") once, then the route answers
// normally again.
struct FaultPlan {
    // Answered after `lateSeconds`, well past the client's 15 s read time-out: the client notices
    // a stalled read only to the second, later still on a loaded machine.
    std::string lateRoute;
    double lateSeconds = 22;
    std::string errorRoute;      // answered with HTTP 500
    std::string truncatedRoute;  // its compressed body cut in half
};

// A request as the server saw it, for the host's report and the tests.
struct SeenRequest {
    std::string route;
    int status = 0;
    std::string note;  // why it was refused, or the fault played
};

class StandInServer {
public:
    StandInServer();
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // Reads `replyDir`/road/routes.json (reply files are named relative to `replyDir`) and listens on 127.0.0.1 (`port` 0: a free port chosen now).
    // `overlay`, when given, names a routes file of `replyDir` whose routes replace or join those.
    // False, with one log line, when the routes cannot be read or the port is taken.
    bool start(const std::string& replyDir, int port = 0, FaultPlan faults = FaultPlan(),
               const std::string& overlay = std::string());
    void stop();

    int getPort() const { return port_; }
    // "http://127.0.0.1:PORT/", what the game's built-in loopback address is mapped to.
    std::string getBaseURL() const;
    // The salt the session ticket is checked with; the game's own setting unless a test changes it.
    void setTicketSalt(const std::string& salt) { salt_ = salt; }

    std::vector<SeenRequest> getSeenRequests() const;
    // The faults of the plan served so far, in the order they were served ("late" as its wait
    // begins); a fault whose route was never asked for is not among them.
    std::vector<ServedFault> getServedFaults() const;
    // The player's gold as the stand-in counts it.
    int getGold() const;
    void setGold(int gold);

    // The platform's payment report for an order note: a full purchase
    // ("login#server#channel#player#name", "#" and "%" escaped in the fields) buys the platform's
    // own product of `kFullPurchaseUnits`, a purchase of an amount ("login#server#channel N") N
    // units, 1 to `kMostPurchaseUnits`; each unit is `kGoldPerUnit` gold by the stand-in's price
    // table. The gold is credited only when the note's login id is the account (`setAccount`)
    // that owns the player (and the player id the note names); the gold credited, or 0 with the
    // reason. A credit shows in the player record the stand-in answers from then on.
    static constexpr int kGoldPerUnit = 10;
    static constexpr int kFullPurchaseUnits = 10;
    static constexpr int kMostPurchaseUnits = 100000;
    int creditPurchase(const std::string& note, std::string& why);
    // The platform account that owns the stand-in's player.
    void setAccount(const std::string& loginId);
    int getCreditedGold() const;

    // The world maps' commands that are the server's to allow ("kind": "world" routes): a
    // clearing of the migration cooldown may take no more attack tokens than the hours still
    // to run, the application goes as one "appInfo" value, and approvals and nation tokens
    // need the player's office. The purchases are priced here, whatever the client showed: a
    // personal-token slot costs 50 gold times the slots bought so far plus one, the carriage
    // upgrade the "tranfercdcost" of the player reply; one the player cannot pay is refused.
    // The stand-in's player, as it judges these.
    struct WorldPlayer {
        long long transferCdMs = 3 * 3600000LL;
        int attackTokens = 5;
        bool hasOffice = true;  // may approve applications and place nation tokens
        int tokenSlotsBought = 0;
    };
    void setWorldPlayer(const WorldPlayer& player);

    // The region map's commands that are the server's to allow ("kind": "region" routes): an
    // attack (single or automatic) is refused while the war-order cooldown runs; battle!cdRecover
    // quotes the price of ending it (its file's "cost") and battle!cdRecoverConfirm charges that
    // quoted price, once, refused without a quote or without the gold; "times" must run from 1
    // to the player's orders and "investType" from 1 to 3; the attack history is answered only
    // for the player himself or a player whose city he attacks automatically ("attackedbyyou"
    // in the region's city replies), a replay ("fight" by "id") only for a report of his own
    // (a "reportid" of the history replies). The stand-in's player, as it judges these.
    struct RegionPlayer {
        bool orderCooldown = true;  // the war-order cooldown runs until it is paid for
        int orders = 0;             // attack orders in the new world, military orders in the old
    };
    void setRegionPlayer(const RegionPlayer& player);
    RegionPlayer getRegionPlayer() const;

    // A body compressed with a gzip header and trailer; empty when zlib fails.
    static std::string gzip(const std::string& bytes);

private:
    // A price of a route: charged when the request has `param` = `value` (any request when
    // `param` is empty).
    struct Price {
        std::string param;
        std::string value;
        int gold = 0;
    };
    struct Route {
        // "site" (JSON), "static" (files as they are), "game", "session", "clearing" (the
        // price of a build queue's cooldown and its payment, computed from the queues of `file`),
        // or "strengthen" (an equipment strengthening whose gold the server prices itself from
        // the items and luck of `file`), or "copperBoard" (a copper board claim checked against
        // the server's own board: the first of `files` deals it, the second answers a claim), or
        // "foodMarket" (the food market, answered with the food traded today as counted)
        std::string kind;
        std::string file;                // the first of `files`
        std::vector<std::string> files;  // answered in turn; the last one stays
        size_t turn = 0;
        // When set, `files` are answered by the request's value of this parameter instead: the
        // file at that index (a list page by the page asked), the last one past the end.
        std::string fileByParam;
        // Once the route `once` has been answered, `then` is answered instead.
        std::string once;
        std::string then;
        // The same for several routes ("after": [{"once": route, "then": file}, ...]): the last
        // pair whose route has been answered decides.
        std::vector<std::pair<std::string, std::string>> after;
        int creator = 0;  // the party creator's player id: only that player may use it (0: anyone)
        // A site attack: the list reply `holders` names each site's holder in its `siteRecord`
        // elements; the site is the one whose `siteKey` equals the request's `siteParam`. "-1"
        // (the local power) as the holder "id" of a site a player holds is refused.
        std::string holders;
        std::string siteRecord;
        std::string siteParam;
        std::string siteKey;
        std::vector<Price> prices;
        // Parameters a "game" command is refused without (each a plain whole number).
        std::vector<std::string> required;
        // A "dailyGold" route, the gold completion of the chosen daily task: allowed once the
        // route `chosen` has been answered, at the "donegold" of the page data `priceFrom`.
        std::string chosen;
        std::string priceFrom;
        // A "priced" route, a trade or weaving command the server prices itself from the page
        // reply `priceFrom`: the element `priceKey` of the record `record` whose `recordKey`
        // equals the request's `idParam` (of the page itself without a record), in "silver" or
        // "gold" (`currency`); free without a `priceKey` (the record alone is checked) or while
        // the page's `freeWhen` is above 0; a request with a
        // parameter `priceKey` must post that price, and `goldParam` may read 1 only while the
        // page's "gold" does.
        std::string record;
        std::string recordKey;
        std::string idParam;
        std::string priceKey;
        std::string currency;
        std::string freeWhen;
        std::string goldParam;
        // A "food" route's trade: "buy", "blackMarket" or "sell".
        std::string trade;
        // When set, the request's value of this parameter picks the file of `valueFiles` (a
        // record by the id asked); a value without one is refused with `unknownValue`.
        std::string valueParam;
        std::map<std::string, std::string> valueFiles;
        std::string unknownValue;
    };

    bool readRoutes(const std::string& replyDir, const std::string& file);
    // The player id and gold of the player reply the stand-in hands out.
    void readPlayer();
    // The file a request of the route answers now, moving the route's turn on.
    std::string takeFile(Route& route);
    // The file of a `fileByParam` route for the request's parameters.
    std::string fileByParam(const Route& route, const QueryParams& params) const;
    // The error reply of a refused game command, as the game server words one.
    void refuseCommand(httplib::Response& response, SeenRequest& seen, const std::string& message);
    void handle(const httplib::Request& request, httplib::Response& response);
    void answer(Route& route, const std::string& name, const QueryParams& params,
                const std::map<std::string, std::string>& cookies, httplib::Response& response, SeenRequest& seen);
    // True, once, for the first request of the fault's route; the fault is then counted served.
    bool takeFault(std::string& slot, const std::string& name, const char* kind);
    // The body of a "clearing" route: "preFastC" prices the queue "cId" names, "fastC" takes the
    // payment for a queue priced before and refuses any other.
    std::string clearing(const Route& route, const std::string& name, const QueryParams& params);
    // The body of a "strengthen" route: the item "storeId" must stand in `file`, and a posted
    // "gold" other than 0 must be the server's own price, 100 minus the luck "magic".
    std::string strengthen(const Route& route, const QueryParams& params);
    // The body of a "copperBoard" route: the posted moves "step1" and "step2" are played on the
    // server's own board, and the posted "square" and "combo" must be what they give; a claim
    // that passes deals the board of the reward reply.
    std::string copperClaim(const Route& route, const QueryParams& params);
    void refuse(httplib::Response& response, SeenRequest& seen, int status, const std::string& why);
    // Empty when the gold completion of a "dailyGold" route may go ahead (charging its price),
    // else the text the game shows: no task chosen, a posted "gold" other than the stand-in's
    // own price, or a balance short of it.
    std::string dailyGoldRefusal(const Route& route, const QueryParams& params);
    // Empty when a "priced" command may go ahead (charging the stand-in's own price), else the
    // text the game shows: an unknown record, a posted price other than its own, gold asked for
    // where the page offers none, or a balance short of the price.
    std::string pricedRefusal(const Route& route, const QueryParams& params);
    // Empty when the site attack may go ahead, else the text the game shows.
    std::string siteRefusal(const Route& route, const QueryParams& params) const;
    // Empty when the world command may go ahead, else the text the game shows.
    std::string worldRefusal(const std::string& name, const QueryParams& params) const;
    // Charges a world purchase by the stand-in's own price; the text the game shows when the
    // player's gold does not reach it (nothing is charged then), else empty.
    std::string chargeWorldPurchase(const std::string& name);
    // What the region routes allow, read from their reply files: the players whose history the
    // player may see and the reports he may replay.
    void readRegionRights();
    // Empty when the region command may go ahead (charging what it costs), else the text the
    // game shows. `file` is the reply the route answers with.
    std::string regionRefusal(const std::string& name, const QueryParams& params, const std::string& file);

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    // A food trade ("kind": "food", its "trade" "buy", "blackMarket" or "sell"), by the
    // stand-in's own numbers: the day's price, quota and food traded of the market reply
    // `priceFrom` (twice the price and no quota at the black market), the player's food, silver
    // and store limits of its player reply, each trade counted. Empty when "num" food may change
    // hands (the silver and food moved), else the text the game shows: an amount that is no
    // multiple of 100 or past the room or quota, a posted "price" other than its own, silver
    // short of the price, or food short of the sale.
    std::string foodRefusal(const Route& route, const QueryParams& params);
    // The reply of a food trade that went ahead with the player's food and silver now in its
    // "playerupdateinfo"; the market reply ("kind": "foodMarket") with the food traded today as
    // counted ("crutrade"), once a trade has been counted.
    std::string withFoodTraded(const std::string& reply) const;
    std::string withMarketCounted(const std::string& reply) const;

    std::string replyDir_;
    std::string salt_;
    std::string account_;
    int creditedGold_ = 0;
    std::map<std::string, Route> routes_;
    FaultPlan faults_;
    mutable std::mutex mutex_;
    std::set<std::string> sessions_;
    int nextSession_ = 1;
    int playerId_ = 0;
    int gold_ = 0;
    int carriageGold_ = 0;  // the carriage upgrade's price, from the player reply
    int silver_ = 0;        // the player's silver ("copper"), from the player reply
    int food_ = 0;          // the player's food, from the player reply
    int maxFood_ = 0;       // the food store's room ("maxfood"), from the player reply
    int maxSilver_ = 0;     // the silver store's room ("maxcoin"), from the player reply
    long long foodTraded_ = -1;  // food traded today; -1 until the market reply's "crutrade" is read
    std::vector<SeenRequest> seen_;
    std::vector<ServedFault> served_;
    WorldPlayer worldPlayer_;
    std::set<std::string> answered_;    // routes answered at least once
    std::map<std::string, int> priced_;  // queue id to the gold its clearing costs
    long long copperSquare_ = -1;        // the copper board dealt last; -1 before the first claim
    RegionPlayer regionPlayer_;
    int quotedCooldownCost_ = 0;             // the last battle!cdRecover's price, not yet paid
    std::set<std::string> historyPlayers_;   // player ids whose attack history is the player's
    std::set<std::string> ownReports_;       // report ids the player may replay
};

}  // namespace host
