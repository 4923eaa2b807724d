// Tutorial: the scripted lesson laid over the first fight. The robots and the HUD advance `count`; the lesson
// answers by lighting, hiding and locking the fight buttons (fight/fight_match.h).
#pragma once

#include "fight/fight_match.h"
#include "platform/core/object.h"

namespace ib {

class AIplayercontroller;
class Leveltarget;

class Tutorial : public FightLesson {
public:
    /// Only while the lesson runs.
    static inline Ref<Tutorial> Obj;

    // The HUD's buttons.
    Ref<Object> Leftbtn, Rightbtn, Topbtn, Bottombtn;
    Ref<Object> Blockbtn, Fatalbtn, Powerpunchbtn, Pausebtn;
    // The HUD's meter groups.
    Ref<Object> Fatalsetup, Shieldsetup, Powerpunchsetup;

    Ref<Object> Helpset;
    /// The welcome, shown just before the first help text.
    Ref<Object> Charset;
    /// Move, punch, kick, block, power punch, special move.
    ObjectRefs Allhelptexts;
    Ref<Object> Combopunchhelp, Downbtnimage, Punchbtnimage;
    Ref<Object> Combokickhelp, Upbtnimage, Kickbtnimage;
    Ref<Leveltarget> _Leveltargetref;

    void Resetbuttons(int step) override;
    void Showhelpnow(int text);
    void Hidehelp() override;
    void Buttonstransparentnow(float alpha) override;
    void DisableImages(int hint) override;

    void AttackAIplayer() override;
    void EnableAfterCombomove() override;
    void EnableAfterComboKick() override;
    void EnableFatalmove() override;

    void EnableFatalmoveByAIplayer();

private:
    void created() override;
    void firstFrame() override;

    void Showcharnow();
    void Showrightmove();
    void Disableanim();
    void MakeAIplayerIdle();
    void Makecheckkicknow();
    void EnablePowepunchbtn();

    void teachButton(Object& button);
    void highlight(const ObjectRefs& buttons);
    /// Holds the fight until that button is used.
    void freezeFor(Object& button, float scale, int helpText);
    void teachBlock();
    void teachPunchCombo();
    void teachKickCombo();
    void resumeSparring();
    void allowOnly(const ObjectRefs& buttons);
    ObjectRefs basicButtons() const;
    AIplayercontroller& opponent() const;
};

} // namespace ib
