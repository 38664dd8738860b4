/*
 * Dials a telephone number through a modem on a serial port. The command takes the number from its
 * arguments, writing the other ones straight to the application settings, or from the selection or
 * the word at the caret by way of a dialog model that stores its settings on Ok. Dial then reads
 * those settings, opens the port, sends the dial command, asks the person to pick up the telephone
 * and hangs the modem up. The settings must therefore be up to date before Dial is called.
 */
#include "automation/autodial.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <thread>

#include "automation/command_line_words.h"
#include "commands/command_table.h"
#include "commands/interpreter.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/country_file.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/profile.h"
#include "shell/text.h"
#include "shell/windows/frame_model.h"

namespace lexora::automation {
namespace {

// A port that keeps refusing is given up after about a second, where the
// old dialling retried for ever.
constexpr int kWriteAttempts = 100;
constexpr int kSendMilliseconds = 1000;
constexpr char kHangUp[] = "ATH0\r";

std::string PortName(char digit) { return std::string("COM") + digit; }

// Tries the whole write again, 10 ms apart, with the port cleared after each failure; false once
// all the attempts have failed.
bool WriteRetrying(platform::SerialPort& port, std::string_view bytes) {
  for (int attempt = 0; attempt < kWriteAttempts; ++attempt) {
    if (port.Write(bytes)) return true;
    port.Clear();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Gives none when the file does not load, has no entry for the port, or has one that does not
// start with a digit; Dial then opens the port without line settings.
std::optional<platform::LineSettings> PortSettings(shell::AppState& app,
                                                   char digit) {
  shell::ProfileFile win_ini(
      *app.platform.files,
      shell::JoinPath(app.settings_directory, shell::kCountryFileName));
  if (!win_ini.Load()) return std::nullopt;
  // The key ends in a colon, as in "COM2:" for port 2.
  std::optional<std::string> entry =
      win_ini.Get("Ports", PortName(digit) + ":");
  if (!entry) return std::nullopt;
  return PortLineSettings(*entry);
}

int ParseInt(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
    // Stops a long run of digits before it can overflow an int: at most 1000000 is multiplied
    // again, giving 10000009 at the highest.
    if (value > 1000000) break;
  }
  return value;
}

}  // namespace

// Type T, the prefix "9," in use and the number "555-1234" give "ATDT9,5551234;" and a carriage
// return: other characters, such as the hyphen, are dropped. The length limit counts the
// characters before this filtering. The closing semicolon keeps a Hayes modem in command mode
// after dialling, so that it still takes the hang-up.
std::string DialCommand(char dial_type, std::string_view prefix,
                        bool use_prefix, std::string_view number) {
  std::string command = "ATD";
  command += dial_type;
  if (use_prefix) command += prefix;
  for (char c : number.substr(0, kMaxDialNumber)) {
    if (std::isdigit(static_cast<unsigned char>(c)) || c == ',' || c == '*' ||
        c == '#') {
      command += c;
    } else if (c == '@') {
      command += ",,,";
    } else if (c == 'P' || c == 'p' || c == 'T' || c == 't') {
      command += 'D';
      command += c;
    }
  }
  command += ";\r";
  return command;
}

std::optional<platform::LineSettings> PortLineSettings(
    std::string_view description) {
  description = shell::TrimWhiteSpace(description);
  if (description.empty() ||
      !std::isdigit(static_cast<unsigned char>(description[0]))) {
    return std::nullopt;
  }
  std::vector<std::string_view> parts;
  size_t at = 0;
  // The <= lets an empty part after a trailing comma count: "9600," gives two parts. There is
  // always at least one, so parts[0] can be read unchecked.
  while (at <= description.size()) {
    size_t comma = description.find(',', at);
    if (comma == std::string_view::npos) comma = description.size();
    parts.push_back(shell::TrimWhiteSpace(description.substr(at, comma - at)));
    at = comma + 1;
  }
  // "speed,parity,data,stop,flow": the fifth is the flow control.
  if (parts.size() > 4) parts.resize(4);
  platform::LineSettings settings;
  settings.baud = ParseInt(parts[0]);
  if (parts.size() > 1 && !parts[1].empty()) {
    char parity = static_cast<char>(
        std::tolower(static_cast<unsigned char>(parts[1][0])));
    settings.parity = parity == 'e' || parity == 'o' ? parity : 'n';
  }
  if (parts.size() > 2) settings.data_bits = ParseInt(parts[2]);
  if (parts.size() > 3) settings.stop_bits = ParseInt(parts[3]) == 2 ? 2 : 1;
  // ParseInt gives 0 for text that does not start with a digit, so an empty third part ends up as
  // 8 too.
  if (settings.data_bits < 5 || settings.data_bits > 8) settings.data_bits = 8;
  return settings;
}

// Works on copies of the settings, so a cancelled dialog leaves them as they were. The port is
// stored as a digit character and held here as a number: '3' becomes 3, and anything outside '1'
// to '4' becomes 1.
AutodialModel::AutodialModel(shell::AppState& app, std::string number)
    : app_(app),
      prefix_(app.settings.dial_prefix),
      use_prefix_((app.settings.dial_flags & kDialUsePrefix) != 0),
      pulse_(app.settings.dial_type == 'P'),
      port_(app.settings.modem_port >= '1' && app.settings.modem_port <= '4'
                ? app.settings.modem_port - '0'
                : 1) {
  SetNumber(number);
}

void AutodialModel::SetNumber(std::string_view number) {
  number_ = std::string(number);
  NotifyChanged();
}

void AutodialModel::SetPrefix(std::string_view prefix) {
  prefix_ = std::string(prefix.substr(0, kMaxDialPrefix));
  NotifyChanged();
}

void AutodialModel::SetPort(int port) {
  port_ = std::clamp(port, 1, 4);
  NotifyChanged();
}

void AutodialModel::Ok() {
  shell::Settings& settings = app_.settings;
  settings.dial_prefix = prefix_;
  if (use_prefix_) {
    settings.dial_flags |= kDialUsePrefix;
  } else {
    // Clears this one bit and keeps the other flags.
    settings.dial_flags &= ~kDialUsePrefix;
  }
  settings.dial_type = pulse_ ? 'P' : 'T';
  settings.modem_port = static_cast<char>('0' + port_);
}

bool Dial(shell::AppState& app, std::string_view number) {
  const shell::Settings& settings = app.settings;
  const std::string name = PortName(settings.modem_port);
  std::unique_ptr<platform::SerialPort> port;
  if (app.platform.serial != nullptr) {
    port =
        app.platform.serial->Open(name, PortSettings(app, settings.modem_port));
  }
  auto unable = [&] {
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgUnableToAutodial, {name});
    return false;
  };
  if (port == nullptr) return unable();
  std::string command =
      DialCommand(settings.dial_type, settings.dial_prefix,
                  (settings.dial_flags & kDialUsePrefix) != 0, number);
  // A modem that never takes the command, or never sends it, has not
  // dialled: the person is told rather than left waiting.
  if (!WriteRetrying(*port, command) ||
      !port->WaitUntilSent(kSendMilliseconds)) {
    return unable();
  }
  shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                     shell::kMsgPickUpTelephone);
  // By now the call counts as dialled, so a failed hang-up does not change the result.
  if (WriteRetrying(*port, kHangUp)) port->WaitUntilSent(kSendMilliseconds);
  return true;
}

void AutodialCommand(shell::AppState& app) {
  std::string number;
  // With arguments no dialog is shown. A missing argument leaves its setting as it is, and for the
  // type and the port an empty one does too.
  if (commands::ArgumentCount(app) > 0) {
    shell::Settings& settings = app.settings;
    auto arg = [&app](int i) -> const std::optional<std::string>& {
      return commands::Argument(app, i);
    };
    if (arg(1)) number = *arg(1);
    if (arg(2)) settings.dial_prefix = arg(2)->substr(0, kMaxDialPrefix);
    if (arg(3)) settings.dial_flags = shell::ParseNumber(*arg(3));
    if (arg(4) && !arg(4)->empty()) settings.dial_type = (*arg(4))[0];
    if (arg(5) && !arg(5)->empty()) settings.modem_port = (*arg(5))[0];
  } else {
    engine::DatabaseState* db = shell::ActiveDatabase(app);
    if (db == nullptr) return;
    std::optional<std::string> selected = SelectionOrWordAtCaret(*db);
    if (!selected) return;
    AutodialModel dialog(app, std::string(shell::TrimWhiteSpace(*selected)));
    if (app.platform.ui == nullptr || !app.platform.ui->RunDialog(dialog)) {
      return;
    }
    dialog.Ok();
    number = dialog.number();
  }
  if (!number.empty()) Dial(app, number);
}

namespace {

constexpr commands::CommandRow kAutodialCommands[] = {
    {"Autodial", 1994, 0, AutodialCommand},
};

}  // namespace

void RegisterAutodialCommand(commands::CommandTable& table) {
  table.Add(kAutodialCommands);
}

}  // namespace lexora::automation
