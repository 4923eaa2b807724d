// Tutorial: the scripted lesson laid over the first fight. The robots and the HUD advance `count`; the lesson
// answers by lighting, hiding and locking the fight buttons.
#pragma once

#include "platform/core/object.h"

namespace ib {

class AIplayercontroller;
class Leveltarget;

class Tutorial : public Component {
public:
    /// Only while the lesson runs.
    static inline Ref<Tutorial> Obj;

    // The HUD's buttons.
    Ref<Object> Leftbtn, Rightbtn, Topbtn, Bottombtn;
    Ref<Object> Heavypunchbtn, Lightpunchbtn, Blockbtn, Fatalbtn, Powerpunchbtn, Pausebtn;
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

    /// The step, 0 to 11. It never goes back: the lesson waits at 3 for as long as `Blocknow` is set.
    int count = 0;
    /// The opponent takes no action.
    bool MakeAIIdle = false;
    /// The opponent can be knocked out.
    bool Isfinishattack = false;
    /// The kick combo's step may begin.
    bool CheckKicknow = false;
    /// The next block completes the block step.
    bool Blocknow = false;

    /// Lays the buttons out for step 1, 2, 3, 6, 7, 8 or 9.
    void Resetbuttons(int step);
    void Showhelpnow(int text);
    void Hidehelp();
    void Buttonstransparentnow(float alpha);
    /// 0 hides the punch combo's hint, anything else the kick combo's.
    void DisableImages(int hint);

    // Steps that the fight starts by timer: tutorial->startTimer("AttackAIplayer", 0.5f, &Tutorial::AttackAIplayer).

    void AttackAIplayer();
    void EnableAfterCombomove();
    void EnableAfterComboKick();
    void EnableFatalmove();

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
