// The signed-in player's record as the server last reported it: one typed field per reply
// key, the login fill, the setters that start guides or notifications, and the cooldown clocks.
#pragma once

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace engine {
// The header handles these types just as pointers and as Ref arguments, so naming them is enough
// here. Code that calls a method on an Array, Dictionary or String taken from the record needs
// that type's full definition.
class Array;
class Dictionary;
class String;
}  // namespace engine

// A new server key usually touches several places: a field with a default, its accessors, the
// login fill in setDict and, when screens compare it after a reply, the snapshot form of create. A
// field left out of the snapshot shows its default there and would look changed in a comparison.
// Since the fill keeps a field whose key is missing, filling one record twice can mix values of
// both replies; start from a fresh record when nothing old may remain.
class WKPlayerInfo : public engine::Object {
public:
    // A record with every default (prestige -1, right count 10, officer position 5), autoreleased.
    static WKPlayerInfo* create();
    // A snapshot copy: a fresh record given the source's values of the fields screens compare
    // after a reply. Text fields are shared with the source; the copy's cooldown clocks start
    // afresh from the copied values, and it schedules no notification. Autoreleased.
    static WKPlayerInfo* create(WKPlayerInfo* source);

    // The starting values stand beside the fields at the end of the class. A number added there
    // without an initializer holds an indeterminate value until something sets it, because this
    // constructor is user-declared and zeroes nothing by itself.
    WKPlayerInfo();
    ~WKPlayerInfo() override;
    bool init();

    // The login fill: copies the reply's "player" dictionary into the fields (a missing or empty
    // value keeps the field as it was) and the caps of "limitvalue". Without a "player"
    // dictionary nothing changes. The "player" dictionary is kept as the raw dictionary.
    void setDict(engine::Dictionary* reply);

    // --- Virtual accessors, in their fixed order ---
    virtual engine::Array* getConstructArray() const;
    // The queue entries carry their own timing, so a new array has to be followed by the stamping
    // in setConstructCD before getConstructCD has an end time to count towards. The getter hands
    // out the array itself through a const method: a const record doesn't protect the entries from
    // being changed.
    virtual void setConstructArray(engine::Array* value);
    // These accessors are virtual, and their order here fixes their slots in the virtual table on
    // the usual C++ ABIs. Adding, removing or moving one shifts the slots after it, so everything
    // compiled against this header must be rebuilt together.
    virtual bool getShowAddConstructButton() const { return showAddConstructButton_; }
    virtual void setShowAddConstructButton(bool value) { showAddConstructButton_ = value; }
    // The field starts at 10, so a reading of 10 doesn't show whether a value has been set yet.
    virtual int getRightNum() const { return rightNum_; }
    virtual void setRightNum(int value) { rightNum_ = value; }
    virtual int getOfficerPos() const { return officerPos_; }
    virtual void setOfficerPos(int value) { officerPos_ = value; }
    virtual bool getHasNewMail() const { return hasNewMail_; }
    virtual void setHasNewMail(bool value) { hasNewMail_ = value; }
    virtual engine::String* getOfficerName() const;
    virtual void setOfficerName(engine::String* value);
    virtual engine::Array* getGiftCopperArray() const;
    virtual void setGiftCopperArray(engine::Array* value);
    virtual int getGiftCopperStep1() const { return giftCopperStep1_; }
    virtual void setGiftCopperStep1(int value) { giftCopperStep1_ = value; }
    virtual int getGiftCopperStep2() const { return giftCopperStep2_; }
    virtual void setGiftCopperStep2(int value) { giftCopperStep2_ = value; }
    virtual engine::String* getSecretaryLog() const;
    virtual void setSecretaryLog(engine::String* value);
    virtual int getOfficerup() const { return officerup_; }
    virtual void setOfficerup(int value) { officerup_ = value; }
    virtual bool getIsOldPlayerGuide() const { return isOldPlayerGuide_; }
    virtual void setIsOldPlayerGuide(bool value) { isOldPlayerGuide_ = value; }
    // The start and end of this event are kept as text, unlike eventtime_, which is an int. Code
    // that compares them with a clock has to parse them first.
    virtual engine::String* getGeneraleventstarttime() const;
    virtual void setGeneraleventstarttime(engine::String* value);
    virtual engine::String* getGeneraleventendtime() const;
    virtual void setGeneraleventendtime(engine::String* value);
    virtual int getOnlineGenerlCount() const { return onlineGenerlCount_; }
    virtual void setOnlineGenerlCount(int value) { onlineGenerlCount_ = value; }

    // Identity and appearance
    int getPlayerid() const { return playerid_; }
    // This accessor and the ones after it are not virtual, so a subclass that declares the same
    // name hides it: a call through a WKPlayerInfo pointer still runs this version.
    void setPlayerid(int value) { playerid_ = value; }
    engine::String* getPlayername() const;
    // Give the setter a new String instead of editing the one the getter returns. Snapshot copies
    // share the text objects, so an edit in place would change the old snapshot along with the
    // live record, and a comparison of the two would find no difference.
    void setPlayername(engine::String* value);
    engine::String* getFlag() const;
    void setFlag(engine::String* value);
    int getNation() const { return nation_; }
    void setNation(int value) { nation_ = value; }
    int getIsgm() const { return isgm_; }
    void setIsgm(int value) { isgm_ = value; }
    engine::String* getGeneralname() const;
    void setGeneralname(engine::String* value);
    engine::String* getGeneralpic() const;
    void setGeneralpic(engine::String* value);
    int getSkin() const { return skin_; }
    void setSkin(int value) { skin_ = value; }
    int getCityskin() const { return cityskin_; }
    void setCityskin(int value) { cityskin_ = value; }
    engine::String* getEventname() const;
    void setEventname(engine::String* value);
    engine::String* getAreaname() const;
    void setAreaname(engine::String* value);

    // Level and standing
    int getPlayerlevel() const { return playerlevel_; }
    // Unlike the plain stores around it, this setter has its body in the source file. Keep level
    // changes going through it: assigning playerlevel_ directly would skip whatever it does
    // besides storing the number.
    void setPlayerlevel(int value);
    int getVip() const { return vip_; }
    void setVip(int value) { vip_ = value; }
    // Returns -1 until a value has been set, so a 0 from here is a value that was really stored.
    // Code that adds to the prestige or displays it has to treat -1 as "not known yet".
    int getPrestige() const { return prestige_; }
    void setPrestige(int value);
    int getJyungong() const { return jyungong_; }
    void setJyungong(int value) { jyungong_ = value; }
    // isInNewPlayerGuide depends on this level: 19 still counts as inside the guide and 20
    // doesn't. A fresh record has level 0 and so answers true before any reply has been read;
    // don't take that answer as a fact about the player until the login fill has run.
    int getArealevel() const { return arealevel_; }
    void setArealevel(int value) { arealevel_ = value; }
    int getLeague() const { return league_; }
    void setLeague(int value) { league_ = value; }
    void setLegionid(int value) { legionid_ = value; }

    // Resources and caps
    int getCopper() const { return copper_; }
    // Stores the amount as given and doesn't clamp it to maxCopper_. With a cap of 1000,
    // setCopper(1200) makes getCopper return 1200. Food and forces work the same way, so a bar or
    // percentage has to cope with amounts above the cap.
    void setCopper(int value) { copper_ = value; }
    // The cap is 0 until it is set, so check for zero before dividing by it, for example when
    // working out how full a store is.
    int getMaxCopper() const { return maxCopper_; }
    void setMaxCopper(int value) { maxCopper_ = value; }
    int getFood() const { return food_; }
    void setFood(int value) { food_ = value; }
    int getMaxFood() const { return maxFood_; }
    void setMaxFood(int value) { maxFood_ = value; }
    int getForces() const { return forces_; }
    void setForces(int value) { forces_ = value; }
    int getMaxForces() const { return maxForces_; }
    void setMaxForces(int value) { maxForces_ = value; }
    // The two gold balances are held apart and no accessor here adds them. A caller that wants to
    // know what the player can spend in total has to read both getSys_gold and getUser_gold.
    int getSys_gold() const { return sysGold_; }
    void setSys_gold(int value) { sysGold_ = value; }
    int getUser_gold() const { return userGold_; }
    void setUser_gold(int value) { userGold_ = value; }
    int getBowlder() const { return bowlder_; }
    void setBowlder(int value) { bowlder_ = value; }
    int getMaxbowlder() const { return maxbowlder_; }
    void setMaxbowlder(int value) { maxbowlder_ = value; }
    int getWine() const { return wine_; }
    void setWine(int value) { wine_ = value; }
    int getMaxtrainnum() const { return maxtrainnum_; }
    void setMaxtrainnum(int value) { maxtrainnum_ = value; }
    int getBasegold() const { return basegold_; }
    void setBasegold(int value) { basegold_ = value; }
    int getBasetoken() const { return basetoken_; }
    void setBasetoken(int value) { basetoken_ = value; }

    // Orders and cooldown values
    int getToken() const { return token_; }
    // The body is in the source file, so this may do more than store the count. By contrast,
    // setAtttoken and the two setters for the maximums are bare assignments.
    void setToken(int value);
    int getMaxtoken() const { return maxtoken_; }
    void setMaxtoken(int value) { maxtoken_ = value; }
    int getAtttoken() const { return atttoken_; }
    void setAtttoken(int value) { atttoken_ = value; }
    int getMaxAtttoken() const { return maxAtttoken_; }
    void setMaxAtttoken(int value) { maxAtttoken_ = value; }
    // Returns the number last stored, however long ago that was; it doesn't run down. For the time
    // left at this moment use getWarCD, which counts against the clock. If 60000 was stored, this
    // still returns 60000 half a minute later.
    int getTokencd() const { return tokencd_; }
    void setTokencd(int value);
    // The cooldown flags are ints kept as given, not bools. A bare truth test on one accepts any
    // non-zero value, so 1 and 2 look alike there; compare with a specific number where the
    // difference matters.
    int getTokencdflag() const { return tokencdflag_; }
    void setTokencdflag(int value) { tokencdflag_ = value; }
    int getTechcdflag() const { return techcdflag_; }
    void setTechcdflag(int value) { techcdflag_ = value; }
    int getGuidecd() const { return guidecd_; }
    void setGuidecd(int value) { guidecd_ = value; }
    int getGuidecdflag() const { return guidecdflag_; }
    void setGuidecdflag(int value) { guidecdflag_ = value; }
    int getImposecd() const { return imposecd_; }
    void setImposecd(int value) { imposecd_ = value; }
    int getImposecdflag() const { return imposecdflag_; }
    void setImposecdflag(int value) { imposecdflag_ = value; }
    int getProtectcd() const { return protectcd_; }
    void setProtectcd(int value) { protectcd_ = value; }
    int getRefreshhour() const { return refreshhour_; }
    void setRefreshhour(int value) { refreshhour_ = value; }
    void setInspirestate(int value) { inspirestate_ = value; }
    int getInspireeffect() const { return inspireeffect_; }
    void setInspireeffect(int value) { inspireeffect_ = value; }
    int getInspirecd() const { return inspirecd_; }
    void setInspirecd(int value) { inspirecd_ = value; }
    void setRefinercd(int value) { refinercd_ = value; }
    int getRefinergroup() const { return refinergroup_; }
    void setRefinergroup(int value) { refinergroup_ = value; }

    // Migration
    int getTransfercd() const { return transfercd_; }
    // C++ names are case-sensitive: setTransfercd and setTransferCD are two different methods, and
    // so are their getters. This pair belongs to the stored number transfercd_, the other to the
    // running clock. A slip in case still compiles, because int converts to long without a cast.
    void setTransfercd(int value);
    // This name and the next three accessor pairs are spelled "tranfer", while the cooldown is
    // spelled "transfer". A text search for one spelling misses the other.
    int getTranferlevel() const { return tranferlevel_; }
    void setTranferlevel(int value) { tranferlevel_ = value; }
    int getTranfereffect() const { return tranfereffect_; }
    void setTranfereffect(int value) { tranfereffect_ = value; }
    int getNexttranfereffect() const { return nexttranfereffect_; }
    void setNexttranfereffect(int value) { nexttranfereffect_ = value; }
    int getTranfercdcost() const { return tranfercdcost_; }
    void setTranfercdcost(int value) { tranfercdcost_ = value; }

    // City defence and build queue
    int getCityhp() const { return cityhp_; }
    void setCityhp(int value) { cityhp_ = value; }
    // The current hit points, the maximum, the next maximum, the level and the cost are
    // independent stored values. Setting one recalculates none of the others, so after an upgrade
    // each of them has to be stored again.
    int getMaxCityhp() const { return maxCityhp_; }
    void setMaxCityhp(int value) { maxCityhp_ = value; }
    int getNextMaxcityhp() const { return nextMaxcityhp_; }
    void setNextMaxcityhp(int value) { nextMaxcityhp_ = value; }
    int getMaxCityhplevel() const { return maxCityhplevel_; }
    void setMaxCityhplevel(int value) { maxCityhplevel_ = value; }
    int getMaxcityhpcost() const { return maxcityhpcost_; }
    void setMaxcityhpcost(int value) { maxcityhpcost_ = value; }
    engine::String* getDeffData() const;
    void setDeffData(engine::String* value);

    // Nation, region and battles
    int getAreaid() const { return areaid_; }
    void setAreaid(int value) { areaid_ = value; }
    int getInnewarea() const { return innewarea_; }
    void setInnewarea(int value) { innewarea_ = value; }
    int getYear() const { return year_; }
    void setYear(int value) { year_ = value; }
    int getSeason() const { return season_; }
    void setSeason(int value) { season_ = value; }
    int getAttnum() const { return attnum_; }
    void setAttnum(int value) { attnum_ = value; }
    int getAttednum() const { return attednum_; }
    void setAttednum(int value) { attednum_ = value; }
    engine::String* getResState() const;
    void setResState(engine::String* value);
    engine::String* getAreaBattle() const;
    void setAreaBattle(engine::String* value);
    int getEsb() const { return esb_; }
    void setEsb(int value) { esb_ = value; }
    int getNationbowlderresbattleinfo() const { return nationbowlderresbattleinfo_; }
    void setNationbowlderresbattleinfo(int value) { nationbowlderresbattleinfo_ = value; }
    int getBowlderresteam() const { return bowlderresteam_; }
    void setBowlderresteam(int value) { bowlderresteam_ = value; }
    int getLegionteam() const { return legionteam_; }
    void setLegionteam(int value) { legionteam_ = value; }
    int getAreateam() const { return areateam_; }
    void setAreateam(int value) { areateam_ = value; }
    int getArmiesid() const { return armiesid_; }
    void setArmiesid(int value) { armiesid_ = value; }
    int getCampaignid() const { return campaignid_; }
    void setCampaignid(int value) { campaignid_ = value; }
    int getCampaignstate() const { return campaignstate_; }
    void setCampaignstate(int value) { campaignstate_ = value; }
    int getExtrazhengzhan() const { return extrazhengzhan_; }
    void setExtrazhengzhan(int value) { extrazhengzhan_ = value; }
    int getExtranongtian() const { return extranongtian_; }
    void setExtranongtian(int value) { extranongtian_ = value; }
    int getExtragongji() const { return extragongji_; }
    void setExtragongji(int value) { extragongji_ = value; }
    int getExtrayinkuang() const { return extrayinkuang_; }
    void setExtrayinkuang(int value) { extrayinkuang_ = value; }
    void setAutoattarmyid(int value) { autoattarmyid_ = value; }
    int getAutoattarmyflag() const { return autoattarmyflag_; }
    void setAutoattarmyflag(int value) { autoattarmyflag_ = value; }
    // A stored reading with no end time behind it. It stays the same until the setter is called
    // again, so a screen that shows a countdown has to do its own counting from the moment the
    // value arrived.
    int getAutoattlefttime() const { return autoattlefttime_; }
    void setAutoattlefttime(int value) { autoattlefttime_ = value; }
    engine::String* getAutoattarmyname() const;
    void setAutoattarmyname(engine::String* value);
    engine::String* getAutoattpowername() const;
    void setAutoattpowername(engine::String* value);
    int getNewareatokennum() const { return newareatokennum_; }
    void setNewareatokennum(int value) { newareatokennum_ = value; }
    int getCanusenewareatokennum() const { return canusenewareatokennum_; }
    void setCanusenewareatokennum(int value) { canusenewareatokennum_ = value; }
    void setSlv(int value) { slv_ = value; }

    // Events, rewards and tutorial flags
    int getEventid() const { return eventid_; }
    void setEventid(int value) { eventid_ = value; }
    int getEventtime() const { return eventtime_; }
    void setEventtime(int value) { eventtime_ = value; }
    int getHdeventid() const { return hdeventid_; }
    void setHdeventid(int value) { hdeventid_ = value; }
    int getInplayeranswer() const { return inplayeranswer_; }
    void setInplayeranswer(int value) { inplayeranswer_ = value; }
    int getRightmark1() const { return rightmark1_; }
    void setRightmark1(int value) { rightmark1_ = value; }
    int getGoldgifteventtime() const { return goldgifteventtime_; }
    void setGoldgifteventtime(int value) { goldgifteventtime_ = value; }
    int getGoldgifttype() const { return goldgifttype_; }
    void setGoldgifttype(int value) { goldgifttype_ = value; }
    int getBxnum() const { return bxnum_; }
    void setBxnum(int value) { bxnum_ = value; }
    int getBx2gold() const { return bx2gold_; }
    void setBx2gold(int value) { bx2gold_ = value; }
    int getBx3gold() const { return bx3gold_; }
    void setBx3gold(int value) { bx3gold_ = value; }
    int getBeatjx() const { return beatjx_; }
    void setBeatjx(int value) { beatjx_ = value; }
    int getKfeventreward() const { return kfeventreward_; }
    void setKfeventreward(int value) { kfeventreward_ = value; }
    int getKfwdeventreward() const { return kfwdeventreward_; }
    void setKfwdeventreward(int value) { kfwdeventreward_ = value; }
    int getSupermarketmark() const { return supermarketmark_; }
    void setSupermarketmark(int value) { supermarketmark_ = value; }
    int getCampaignnewreward() const { return campaignnewreward_; }
    void setCampaignnewreward(int value) { campaignnewreward_ = value; }
    int getPerdayreward() const { return perdayreward_; }
    void setPerdayreward(int value) { perdayreward_ = value; }
    int getPerdayrewardxs() const { return perdayrewardxs_; }
    void setPerdayrewardxs(int value) { perdayrewardxs_ = value; }
    // The getter and setter differ in capitals: getGiftEvent reads what setGiftevent stored. The
    // next pair has the same mismatch, so a name derived from one of them by swapping "get" and
    // "set" won't compile.
    int getGiftEvent() const { return giftevent_; }
    void setGiftevent(int value) { giftevent_ = value; }
    int getGiftEventCopper() const { return gifteventcopper_; }
    void setGifteventcopper(int value) { gifteventcopper_ = value; }
    int getGifteventbaoshi4() const { return gifteventbaoshi4_; }
    void setGifteventbaoshi4(int value) { gifteventbaoshi4_ = value; }
    int getWorldGoodsEvent() const { return worldGoodsEvent_; }
    void setWorldGoodsEvent(int value) { worldGoodsEvent_ = value; }
    // Reads the field that setBingQi writes; only the getter has the longer ending. The two pairs
    // that follow are built the same way.
    int getBingQiHuoDong() const { return bingQi_; }
    void setBingQi(int value) { bingQi_ = value; }
    int getWuJiangHuoDong() const { return wuJiang_; }
    void setWuJiang(int value) { wuJiang_ = value; }
    int getKaoGuHuoDong() const { return kaoGu_; }
    void setKaoGu(int value) { kaoGu_ = value; }
    int getHasprestigereward() const { return hasprestigereward_; }
    void setHasprestigereward(int value) { hasprestigereward_ = value; }
    int getNationtaskreward() const { return nationtaskreward_; }
    void setNationtaskreward(int value) { nationtaskreward_ = value; }
    int getFeteevent() const { return feteevent_; }
    void setFeteevent(int value) { feteevent_ = value; }
    int getDumpevent() const { return dumpevent_; }
    void setDumpevent(int value) { dumpevent_ = value; }
    int getMiracleevent() const { return miracleevent_; }
    void setMiracleevent(int value) { miracleevent_ = value; }
    int getXinshou() const { return xinshou_; }
    void setXinshou(int value) { xinshou_ = value; }
    int getXinshouenter() const { return xinshouenter_; }
    void setXinshouenter(int value) { xinshouenter_ = value; }
    int getGuidestep() const { return guidestep_; }
    void setGuidestep(int value) { guidestep_ = value; }
    int getBgguidestep() const { return bgguidestep_; }
    void setBgguidestep(int value) { bgguidestep_ = value; }
    int getGuidestepskip() const { return guidestepskip_; }
    void setGuidestepskip(int value) { guidestepskip_ = value; }
    int getGoldconfirmshow() const { return goldconfirmshow_; }
    void setGoldconfirmshow(int value) { goldconfirmshow_ = value; }

    // --- Clocks: cooldowns kept as end times on the wall clock ---
    // Remaining military-order cooldown in milliseconds (whole seconds), 0 once elapsed.
    void setWarCD(long ms);
    // Worked out afresh on each call from warEndTime_, without changing the record. With an end
    // time 30 seconds ahead it returns 30000, and once that second has passed it returns 0, never
    // a negative number. Because the end is kept on the wall clock, time the app spends in the
    // background counts as well.
    int getWarCD() const;
    // Remaining migration cooldown, the same way.
    void setTransferCD(long ms);
    // This is the live countdown; getTransfercd, which differs only in case, returns the stored
    // number. Use this one wherever the migration button or its timer depends on the time left.
    int getTransferCD() const;
    // Remaining right cooldown, to the millisecond.
    void setRightCD(double ms);
    // The clock is kept in doubles but the result is an int, so any fraction of a millisecond is
    // dropped. An int of milliseconds reaches 2,147,483,647, a little under 25 days, and longer
    // cooldowns don't fit the return type.
    int getRightCD() const;

    // Stamps "endtm" (wall-clock seconds) from "ctime" (milliseconds left) into every build-queue
    // entry and schedules the free-queue notification for when the last one ends.
    void setConstructCD();
    // Milliseconds left on build-queue entry n; 0 for an elapsed, missing or unknown entry.
    int getConstructCD(int n) const;

    // True while the region level is 19 or less.
    bool isInNewPlayerGuide() const;

    // New text objects with the same characters; every shown general name or portrait goes
    // through them. Autoreleased.
    static engine::String* chgInitializeGeneralPic(const char* name);
    // Needs no record, being static. Because the result is a separate object, whoever shows the
    // name can change it without touching the characters it was made from.
    static engine::String* chgInitializeGeneralName(const char* name);
    // The name colour of a general's grade ("yanse") in the general table.
    engine::Color3B getGeneralNameColor(int id) const;
    // The colour of the last general of that name in the table; the other-grades colour without one.
    engine::Color3B getGeneralNameColorByName(const char* name) const;

    // The text at a dot-separated key path of the raw player dictionary: "" when the last key is
    // missing, null without a raw dictionary or when the path breaks before its last key.
    engine::String* valueForKey(const char* path) const;
    // Stores a new text under a plain key of the raw player dictionary; nothing without one.
    void setValueForKey(const char* value, const char* key);

private:
    // Right clock: milliseconds as given and the end time in wall-clock milliseconds.
    double rightCD_ = 0;
    // Wall-clock milliseconds since 1970 are around 1.7 trillion, far beyond a 32-bit int. A
    // double holds whole numbers exactly up to 2^53, about 9,000 trillion, so the end time keeps
    // its full millisecond precision.
    double rightEndTime_ = 0;
    // War clock (military orders) and migration clock: milliseconds as given, end in seconds.
    int warCD_ = 0;
    // Kept in seconds while warCD_ beside it is in milliseconds, so the two can't be added or
    // compared without a factor of 1000. A cooldown of 45000 ms set at second 1000 ends at second
    // 1045.
    int warEndTime_ = 0;
    // Not the same field as transfercd_ further down: this one belongs to the clock and pairs with
    // transferEndTime_, whereas the other holds the plain value that getTransfercd returns.
    int transferCD_ = 0;
    int transferEndTime_ = 0;

    // Each entry's "ctime" is the time left when the reply came, so stamp the entries promptly and
    // once per reply. With "ctime" 60000, stamping at second 100 gives an "endtm" of 160; stamping
    // the unchanged entry again at second 130 would push it to 190.
    engine::Ref<engine::Array> constructArray_;
    bool showAddConstructButton_ = false;
    int rightNum_ = 10;
    int officerPos_ = 5;
    bool hasNewMail_ = false;
    engine::Ref<engine::String> officerName_;
    engine::Ref<engine::Array> giftCopperArray_;
    int giftCopperStep1_ = 0;
    int giftCopperStep2_ = 0;
    engine::Ref<engine::String> secretaryLog_;
    int officerup_ = 0;
    bool isOldPlayerGuide_ = false;
    // The typed numbers below are separate from this dictionary: setCopper, for instance, changes
    // copper_ and leaves the raw entry alone, so valueForKey goes on returning the older text.
    // Reading accepts a path such as "a.b", which looks up "a" and then "b" inside it, but
    // setValueForKey takes a single plain key.
    engine::Ref<engine::Dictionary> playerDict_;  // the raw "player" dictionary of the last login fill
    engine::Ref<engine::String> generaleventstarttime_;
    engine::Ref<engine::String> generaleventendtime_;
    engine::Ref<engine::String> eventname_;
    engine::Ref<engine::String> playername_;
    engine::Ref<engine::String> flag_;
    engine::Ref<engine::String> generalname_;
    engine::Ref<engine::String> generalpic_;
    engine::Ref<engine::String> areaname_;
    engine::Ref<engine::String> resState_;
    engine::Ref<engine::String> areaBattle_;
    engine::Ref<engine::String> deffData_;
    // From here the fields don't follow the grouping of the accessors, so look them up by name.
    // Apart from prestige_, the numbers start at 0, and a key missing from the login reply leaves
    // them there; a 0 therefore doesn't tell a reported zero from a value that never came.
    int maxbowlder_ = 0;
    int canusenewareatokennum_ = 0;
    int newareatokennum_ = 0;
    int kfeventreward_ = 0;
    int kfwdeventreward_ = 0;
    int supermarketmark_ = 0;
    int campaignnewreward_ = 0;
    int basegold_ = 0;
    int basetoken_ = 0;
    int perdayrewardxs_ = 0;
    int perdayreward_ = 0;
    int wine_ = 0;
    int eventid_ = 0;
    int playerid_ = 0;
    int playerlevel_ = 0;
    int copper_ = 0;
    int food_ = 0;
    int forces_ = 0;
    int sysGold_ = 0;
    int userGold_ = 0;
    int jyungong_ = 0;
    // The one number among these fields that doesn't start at 0. Resetting it to 0 would erase the
    // difference between no prestige and prestige not yet reported.
    int prestige_ = -1;
    int skin_ = 0;
    int cityskin_ = 0;
    int vip_ = 0;
    int attnum_ = 0;
    int attednum_ = 0;
    int bowlder_ = 0;
    int xinshouenter_ = 0;
    int isgm_ = 0;
    int nation_ = 0;
    int maxtrainnum_ = 0;
    int arealevel_ = 0;
    int year_ = 0;
    int season_ = 0;
    int guidestep_ = 0;
    int bgguidestep_ = 0;
    int guidestepskip_ = 0;
    int goldconfirmshow_ = 0;
    int innewarea_ = 0;
    int token_ = 0;
    int maxtoken_ = 0;
    int atttoken_ = 0;
    int maxAtttoken_ = 0;
    int cityhp_ = 0;
    int maxCityhp_ = 0;
    int nextMaxcityhp_ = 0;
    int maxCityhplevel_ = 0;
    int maxcityhpcost_ = 0;
    int extrazhengzhan_ = 0;
    int extranongtian_ = 0;
    int extragongji_ = 0;
    int extrayinkuang_ = 0;
    int areaid_ = 0;
    int beatjx_ = 0;
    int eventtime_ = 0;
    int hdeventid_ = 0;
    int inplayeranswer_ = 0;
    int rightmark1_ = 0;
    int goldgifteventtime_ = 0;
    int goldgifttype_ = 0;
    int bxnum_ = 0;
    int bx2gold_ = 0;
    int bx3gold_ = 0;
    // The value as stored, with no end time. The countdown itself runs on transferCD_ and
    // transferEndTime_.
    int transfercd_ = 0;
    int esb_ = 0;
    int campaignid_ = 0;
    int campaignstate_ = 0;
    int armiesid_ = 0;
    int tranferlevel_ = 0;
    int tranfereffect_ = 0;
    int nexttranfereffect_ = 0;
    int tranfercdcost_ = 0;
    int league_ = 0;
    int refreshhour_ = 0;
    // A stored value like transfercd_; the running counterpart is the pair warCD_ and warEndTime_,
    // whose names share nothing with this one.
    int tokencd_ = 0;
    int tokencdflag_ = 0;
    int techcdflag_ = 0;
    int guidecd_ = 0;
    int guidecdflag_ = 0;
    int imposecd_ = 0;
    int imposecdflag_ = 0;
    int protectcd_ = 0;
    int xinshou_ = 0;
    int gifteventcopper_ = 0;
    int giftevent_ = 0;
    int worldGoodsEvent_ = 0;
    int bingQi_ = 0;
    int wuJiang_ = 0;
    int kaoGu_ = 0;
    int hasprestigereward_ = 0;
    int nationtaskreward_ = 0;
    int nationbowlderresbattleinfo_ = 0;
    int feteevent_ = 0;
    int legionid_ = 0;
    int dumpevent_ = 0;
    int gifteventbaoshi4_ = 0;
    int miracleevent_ = 0;
    int maxFood_ = 0;
    int maxCopper_ = 0;
    int maxForces_ = 0;
    int inspirestate_ = 0;
    int inspireeffect_ = 0;
    int inspirecd_ = 0;
    int slv_ = 0;
    int refinercd_ = 0;
    int refinergroup_ = 0;
    // Its accessors are in the virtual block near the top of the class, although the field stands
    // among those with plain ones.
    int onlineGenerlCount_ = 0;
    int autoattarmyflag_ = 0;
    int autoattarmyid_ = 0;
    engine::Ref<engine::String> autoattarmyname_;
    engine::Ref<engine::String> autoattpowername_;
    int autoattlefttime_ = 0;
    int bowlderresteam_ = 0;
    int legionteam_ = 0;
    int areateam_ = 0;

public:
    // Counted up by the new world map's cities while it picks a personal-order prompt.
    int tokenTargetCount = 0;
};
