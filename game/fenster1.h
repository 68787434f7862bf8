#pragma once
// Fenster1: the game's one main window. Its properties are the whole game
// state; its methods are the whole game. Each method lives in the file named
// after what it does (layout, set-up at open, field image, score, collisions,
// tick, input).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editions/edition.h"
#include "framework/framework.h"

namespace quarrix {

class Fenster1 : public fw::Window {
 public:
  Fenster1();  // object set-up: creates the five brick rows
  ~Fenster1() override;

  // Properties, in declaration order.
  std::shared_ptr<fw::Picture> p;   // working image of the field
  std::shared_ptr<fw::Picture> p1;  // clean background of the field
  std::int32_t mausx = 0;
  std::shared_ptr<fw::Picture> rt1;
  std::shared_ptr<fw::Picture> gn1;
  std::shared_ptr<fw::Picture> bl1;
  std::shared_ptr<fw::Picture> ge1;
  std::vector<std::int32_t> rt;  // slots 0..5 (upper bound 5); 0: brick gone
  std::vector<std::int32_t> gn;
  std::vector<std::int32_t> bl;
  std::vector<std::int32_t> ge;
  std::shared_ptr<fw::Picture> li1;
  std::vector<std::int32_t> li;
  std::int32_t ballzahl = 0;
  std::int32_t w = 0;
  std::int32_t s = 0;
  std::int32_t ballx = 0;
  std::int32_t bally = 0;
  std::int32_t start = 0;
  std::shared_ptr<fw::Picture> ball;
  std::shared_ptr<fw::Picture> maus;
  std::int32_t mausy = 0;
  std::int32_t z = 0;
  std::int32_t level = 0;
  std::int32_t qq = 0;

  // Methods, in the order of the class's virtual operations.
  void Layout() override;           // game/layout.cpp
  void CreateControls() override;   // game/layout.cpp
  virtual void _CreateControls0();  // game/layout.cpp
  virtual void feld_MouseEnter();   // game/input.cpp
  virtual void feld_MouseExit();    // game/input.cpp
  virtual void feld_MouseMove(std::int32_t X, std::int32_t Y);
  virtual bool feld_MouseDown(std::int32_t X, std::int32_t Y);
  virtual void neu_Action();               // game/input.cpp
  virtual void st_Paint(fw::Graphics& g);  // game/layout.cpp
  virtual void Timer1_Action();            // game/tick.cpp
#if QUARRIX_COMPACT
  virtual void Knopf1_Action();                  // editions/compact_window.cpp
  void AddMenuHandlers(fw::Window& w) override;  // editions/compact_window.cpp
#else
  virtual fw::MenuItem* EditMenu();  // game/menu_items.cpp
  virtual fw::MenuItem* EditSelectAll();
  virtual fw::MenuItem* UntitledMenu0();
  virtual fw::MenuItem* EditClear();
  virtual fw::MenuItem* EditPaste();
  virtual fw::MenuItem* EditCopy();
  virtual fw::MenuItem* EditCut();
  virtual fw::MenuItem* UntitledMenu1();
  virtual fw::MenuItem* EditUndo();
  virtual fw::MenuItem* FileMenu();
  virtual fw::QuitMenuItem* FileQuit();
#endif
  void Event_Close() override;                          // app/startup.cpp
  void Event_Open() override;                           // game/open.cpp
  bool Event_KeyDown(const std::string& Key) override;  // game/input.cpp
#if QUARRIX_COMPACT
  void Event_Paint(fw::Graphics& g) override;  // editions/compact_window.cpp
#endif
  virtual void Zahler(std::int32_t x);                                    // game/score.cpp
  virtual bool vonbis(std::int32_t v, std::int32_t lo, std::int32_t hi);  // game/collisions.cpp
  virtual void zeigen();                                                  // game/field.cpp
  virtual void steine();
  virtual void ballweg();
  virtual void ballhin();
  virtual void mausweg();
  virtual void maushin();
  virtual void auswertung();  // game/collisions.cpp
  virtual void auswertung_maus();
  virtual void anfang();  // game/input.cpp

  // Controls are found by name (and index) at every use.
  fw::Control& Find(const std::string& name) const;
  fw::Control& Find(const std::string& name, int index) const;
  template <class T>
  T& FindAs(const std::string& name) const {
    return Cast<T>(Find(name), name);
  }
  template <class T>
  T& FindAs(const std::string& name, int index) const {
    return Cast<T>(Find(name, index), name + "(" + std::to_string(index) + ")");
  }

 private:
  template <class T>
  static T& Cast(fw::Control& c, const std::string& what) {
    auto* t = dynamic_cast<T*>(&c);
    if (!t) throw fw::NilObjectException("control " + what + " of the expected class");
    return *t;
  }
};

// Control classes of the arrays and of the timer.
class Fenster1_noch : public fw::Canvas {
 public:
  explicit Fenster1_noch(std::int32_t index) { Index = index; }
};
class Fenster1_st : public fw::Canvas {
 public:
  explicit Fenster1_st(std::int32_t index) { Index = index; }
};
class Fenster1_StaticText1 : public fw::StaticText {
 public:
  explicit Fenster1_StaticText1(std::int32_t index) { Index = index; }
};
class Fenster1_Timer1 : public fw::Timer {
 public:
  Fenster1_Timer1() = default;
  std::int32_t TimerIndex = 0;  // the class's own Index property
  fw::Window* ownerWindow = nullptr;
};

}  // namespace quarrix

// The global accessor: the one main window, made and opened at the first call.
// While the window is being constructed it returns the window under
// construction and never makes a second one.
quarrix::Fenster1* Fenster1();
