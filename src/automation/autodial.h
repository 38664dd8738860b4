#ifndef LEXORA_AUTOMATION_AUTODIAL_H_
#define LEXORA_AUTOMATION_AUTODIAL_H_

#include <optional>
#include <string>
#include <string_view>

#include "platform/model.h"
#include "platform/serial.h"

namespace lexora::shell {
struct AppState;
}
namespace lexora::commands {
class CommandTable;
}

namespace lexora::automation {

inline constexpr size_t kMaxDialPrefix = 32;
inline constexpr size_t kMaxDialNumber = 63;
// DialFlags: dial the prefix before the number.
inline constexpr uint32_t kDialUsePrefix = 0x1;

// The modem's dialling command: "ATD", the dial type ('T' tone, 'P'
// pulse), the prefix when it is to be used, the number (its first 63
// characters) with digits , * # kept, @ as three pauses, P p T t each
// after a D, anything else dropped; then ";" and a carriage return.
std::string DialCommand(char dial_type, std::string_view prefix,
                        bool use_prefix, std::string_view number);

// A port description of section "Ports" of win.ini, "9600,n,8,1,x": the
// flow-control letter after the last comma is not a line setting. None
// when it does not start with a speed.
std::optional<platform::LineSettings> PortLineSettings(
    std::string_view description);

// The Autodial dialog (3300): the number, the prefix, whether to use it,
// tone or pulse, and the port. OK puts them into the settings; the number
// stays in the dialog.
class AutodialModel : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 3300;

  AutodialModel(shell::AppState& app, std::string number);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return "Autodial"; }

  const std::string& number() const { return number_; }
  void SetNumber(std::string_view number);
  const std::string& prefix() const { return prefix_; }
  void SetPrefix(std::string_view prefix);
  bool use_prefix() const { return use_prefix_; }
  void SetUsePrefix(bool use) { use_prefix_ = use; }
  bool pulse() const { return pulse_; }
  void SetPulse(bool pulse) { pulse_ = pulse; }
  // 1 to 4.
  int port() const { return port_; }
  void SetPort(int port);

  void Ok();

 private:
  shell::AppState& app_;
  std::string number_;
  std::string prefix_;
  bool use_prefix_;
  bool pulse_;
  int port_;
};

// Dials `number` through the modem of the ModemPort setting, as the
// settings say, then asks the person to pick up (441) and hangs up the
// modem. A port that cannot be opened, or that does not take the command,
// gives message 442 with its name. False when nothing was dialled.
bool Dial(shell::AppState& app, std::string_view number);

// Autodial(number, prefix, flags, type, port): the arguments present
// replace the number and the dialling settings, in that order, and no
// dialog is shown; without any, the current field's selection or the word
// at its caret is the number, edited in the Autodial dialog.
void AutodialCommand(shell::AppState& app);

void RegisterAutodialCommand(commands::CommandTable& table);

}  // namespace lexora::automation

#endif  // LEXORA_AUTOMATION_AUTODIAL_H_
