#pragma once

#include "Sonification.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace lab {

// Where the tones go: the sound device, or in a test a recorder.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts playing `samples` (interleaved left/right at kSampleRate) in place of whatever still
    // plays. Returns at once.
    virtual void play(std::vector<float> samples) = 0;
    // Ends what plays now. Returns at once.
    virtual void stop() = 0;
    // Gets ready for a tone that may come soon, so that the first is not late. Returns at once.
    virtual void prepare() {}
};

// The plot's sound, on or off as the student last chose (remembered in the settings under
// "sound"), and where it goes. Without an output it is silent: a test's program, and a program
// whose device could not be opened.
class Sound {
    Q_DECLARE_TR_FUNCTIONS(lab::Sound)

public:
    bool enabled() const;
    void setEnabled(bool on);
    void setOutput(SoundOutput* output) { output_ = output; }

    // Plays `tone` if the sound is on, in place of the tone before.
    void play(const Tone& tone);
    // Plays the tones one after another, a step of `stepMilliseconds` apart.
    void play(const std::vector<Tone>& tones, int stepMilliseconds);
    void stop();
    // The keyboard came to where tones may follow.
    void prepare();

    // What a screen reader says when the sound is turned off or on.
    static QString switchedText(bool on);

private:
    SoundOutput* output_ = nullptr;
    // Read from the settings on first use.
    mutable std::optional<bool> enabled_;
};

} // namespace lab
