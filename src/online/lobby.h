// The pages around the start of an online match: the menu's online page, the tables with their tabs, and the coins.
#pragma once

#include "shell/page_stack.h"

namespace ib {

class Button;
class Text;
class gameSelection;

/// The online page of the main menu.
class MultiplayerPage : public Page {
public:
    static inline Ref<MultiplayerPage> mee;

    Ref<Text> goldCount, diamondsCount;
    Ref<gameSelection> _gameselection;

    void openPage();
    void closePage();
    void backBtnClick();
    void setGoldNDiamondCount();

private:
    void created() override;
    void backClose() override;
};

/// The five tables. It shares its object with the tab bar.
class Multiplayerlist : public Component {
public:
    Ref<Object> _list;
    Ref<Object> _Ignoreobj; ///< Keeps touches from the page once a table is paid for.
    Ref<Object> _Coinanimobj;
    std::vector<Ref<Text>> _Allplayersonlinetexts;
    ObjectRefs tablePlates; ///< By table, from 0.

    void Showlist();
    /// Picks a table, from 1.
    void Hidelist(int table);

private:
    void shown() override;
};

/// The tab bar over the tables, which also starts the room.
class multiPlayerType : public Component {
public:
    static inline Ref<multiPlayerType> mee;

    Ref<Button> roomBtn, friendsBtn;
    /// An x scale of -1 marks the room tab, and 1 the friends tab.
    Ref<Object> selectedTab;

    /// For a table that is paid for.
    void RoomClick();
    /// Starts the room of a table that was picked before the connection stood.
    void startAwaitedRoom();
    void tablesClick();
    void friendClick();

private:
    void created() override { mee = this; }
    void checkWeakInternetConnectionToStartRoom();
    void markTab(bool friends);

    bool awaitsConnection_ = false;
};

/// The coins that fly from the wallet to the table that was picked.
class Cashanim : public Component {
public:
    Ref<Object> Parentobj; ///< Its children are the coins.
    Ref<Text> _Cashtext;
    /// For each table: the pile's turn about z in degrees, and how far along its y the coins fly.
    std::vector<float> Rotationvalues, Postionvalues;

private:
    void shown() override;
    void Startanim(float turn, float distance);
};

class selectGame : public Component {
public:
    void loadInGame();
};

} // namespace ib
