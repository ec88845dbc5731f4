// quorvel-cli speak and voices: speech through the espeak-ng backend, to the speakers or to a
// WAV file.

#include "app/cli/cli_dictionary.h"
#include "app/cli/cli_input.h"
#include "app/cli/commands.h"
#include "core/shell/lookup_speech.h"
#include "core/shell/speech_engine.h"
#include "core/shell/speech_text.h"
#include "core/shell/wav_file.h"
#include "platform/espeak_backend.h"

#include <QSaveFile>
#include <optional>

namespace qv::cli {

namespace {

// The speed of the program's default settings.
constexpr int kDefaultSpeed = -4;
// Full volume, used both for playing and for writing WAV files.
constexpr int kVolume = 100;

// Indexed by LanguageName: 0 is Mandarin, 1 is Cantonese.
const QString kLanguageNames[] = {QStringLiteral("Mandarin"), QStringLiteral("Cantonese")};

QString LanguageName(bool mandarin)
{
    return kLanguageNames[mandarin ? 0 : 1];
}

// The voice named on the command line, or the one that suits the text: a romanization-reading
// voice for romanized text and for Mandarin characters (spoken from their dictionary readings,
// since a Mandarin character voice guesses one reading per character), a character voice for
// Cantonese characters.
const TSpeechVoice* ChooseVoice(const TSpeechEngine& engine, const TArgs& args, bool mandarin, bool chinese)
{
    // Voices are searched only in the list of the spoken language, so --voice cannot select a
    // Cantonese voice while Mandarin is spoken.
    const QList<TSpeechVoice>& voices = mandarin ? engine.MandVoices() : engine.CantVoices();
    if (args.Has(QStringLiteral("--voice"))) {
        const QString name = args.Value(QStringLiteral("--voice"));
        // Voice names match without regard to case; an unknown name is a usage error that names
        // the language.
        for (const TSpeechVoice& voice : voices)
            if (voice.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &voice;
        throw TUsageError(QStringLiteral("unknown %1 voice \"%2\" (quorvel-cli voices lists them)")
                              .arg(LanguageName(mandarin), name));
    }
    // Cantonese characters want a character voice (false); every other case wants a
    // romanization-reading voice. When no voice has the wanted kind, the first voice of the
    // language is used, and an empty list gives null.
    const bool romanization = mandarin || !chinese;
    for (const TSpeechVoice& voice : voices)
        if (voice.ReadsRomanization == romanization)
            return &voice;
    return voices.isEmpty() ? nullptr : &voices.first();
}

int WriteWav(TSpeechEngine& engine, const QString& text, const TSpeechVoice& voice, int speed, bool mandarin,
             const QString& file, TCliIo& io)
{
    TSpeechAudio audio;
    // The speech is synthesised into memory first, so a failed synthesis never creates or touches
    // the output file.
    if (!engine.SynthesizeText(text, voice.Name, speed, kVolume, mandarin, audio)) {
        io.Err << "The text could not be synthesised.\n";
        return ExitNotFound;
    }
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces FILE only on commit, so a failed write
    // leaves an existing file as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(WavFileBytes(audio)) < 0 || !out.commit()) {
        io.Err << "Cannot write " << file << ": " << out.errorString() << '\n';
        return ExitNotFound;
    }
    io.Out << "Wrote " << file << " (" << QString::number(audio.Seconds(), 'f', 2) << " s)\n";
    return ExitOk;
}

int PlaySpeech(TSpeechEngine& engine, const QString& text, const TSpeechVoice& voice, int speed,
               bool mandarin, TCliIo& io)
{
    if (!engine.SpeakText(text, voice.Name, speed, kVolume, mandarin, true)) {
        io.Err << "The " << LanguageName(mandarin) << " voice could not be set up.\n";
        return ExitNotFound;
    }
    // The wait lasts the longest possible speech plus 60 seconds, in milliseconds, so playback can
    // finish before the process ends.
    engine.Backend().WaitUntilIdle((TEspeakBackend::MaxSpeechSeconds + 60) * 1000);
    // Errors during playback are only known after the wait, through the backend's last error.
    const QString error = engine.Backend().TakeLastError();
    if (!error.isEmpty()) {
        io.Err << "Could not play the speech: " << error << " (--wav FILE writes it to a file)\n";
        return ExitNotFound;
    }
    return ExitOk;
}

// The text to speak: TEXT..., "-" or --file, at most the backend's length.
QString SpeechText(const TArgs& args, TCliIo& io)
{
    TTextInput input;
    QString text;
    // A failed open returns empty text, which RunSpeak reports as there being no text to speak.
    if (!input.Open(args, 0, io))
        return text;
    // Up to twice the limit is read so that text longer than the limit only through surrounding
    // spaces can still pass once trimmed; a failed read counts as too long.
    if (!input.ReadAll(text, TEspeakBackend::MaxTextLength * 2))
        throw TUsageError(
            QStringLiteral("the text is longer than %1 characters").arg(TEspeakBackend::MaxTextLength));
    text = text.trimmed();
    if (text.size() > TEspeakBackend::MaxTextLength)
        throw TUsageError(
            QStringLiteral("the text is longer than %1 characters").arg(TEspeakBackend::MaxTextLength));
    return text;
}

int RunSpeak(const TArgs& args, TCliIo& io)
{
    // The speed runs from -10 to 10; without --speed the program's default of -4 is used.
    const int speed = args.IntValue(QStringLiteral("--speed"), kDefaultSpeed, -10, 10);
    const bool mandarin = !args.Has(QStringLiteral("--cantonese"));
    const QString text = SpeechText(args, io);
    if (text.isEmpty())
        throw TUsageError(QStringLiteral("there is no text to speak"));
    // The dictionary is loaded only for text with Chinese characters; romanized text is spoken
    // without it.
    const bool chinese = HasSpeechChineseChar(text);
    // Chinese characters are cut into words and read from the dictionary's readings.
    TDictionary* dict = chinese ? ReadOnlyDictionary(io) : nullptr;
    if (chinese && dict == nullptr)
        return ExitNotFound;

    TEspeakBackend backend;
    if (!backend.IsReady()) {
        io.Err << "Speech is not available: the speech library could not be started.\n";
        return ExitNotFound;
    }
    TSpeechSettings settings;
    TSpeechEngine engine(backend, settings);
    // The readings live in this function's scope, so the engine's pointer to them stays valid for
    // every call below.
    std::optional<TDictSpeechReadings> readings;
    if (dict != nullptr)
        engine.SetReadingSource(&readings.emplace(*dict));
    const TSpeechVoice* voice = ChooseVoice(engine, args, mandarin, chinese);
    if (!voice) {
        io.Err << "No " << LanguageName(mandarin) << " voice is installed.\n";
        return ExitNotFound;
    }
    const TSpeechLanguage language = mandarin ? TSpeechLanguage::Mandarin : TSpeechLanguage::Cantonese;
    // Only Mandarin characters are checked before speaking: when the dictionary cannot read all of
    // them the command stops and suggests Pinyin with tone digits; Cantonese characters go to the
    // voice unchecked.
    if (mandarin && chinese &&
        !ComposeSpokenText(text, language, voice->ReadsRomanization, engine.ReadingSource()).FullyRead) {
        io.Err
            << "Some of the characters have no Mandarin reading in the dictionary. Give the text in Pinyin "
               "with tone digits instead, e.g. \"yin2 hang2\".\n";
        return ExitNotFound;
    }
    // --wav takes the place of playback: the speech is written to the file and not played.
    if (args.Has(QStringLiteral("--wav")))
        return WriteWav(engine, text, *voice, speed, mandarin, args.Value(QStringLiteral("--wav")), io);
    return PlaySpeech(engine, text, *voice, speed, mandarin, io);
}

void ListVoices(const QList<TSpeechVoice>& voices, bool mandarin, qsizetype width, QTextStream& out)
{
    out << LanguageName(mandarin) << " voices:\n";
    if (voices.isEmpty())
        out << "  (none)\n";
    for (const TSpeechVoice& voice : voices) {
        // Voices that read characters are marked "characters"; the others read Pinyin for Mandarin
        // and Jyutping for Cantonese.
        const QString reads = !voice.ReadsRomanization ? QStringLiteral("characters")
                              : mandarin               ? QStringLiteral("Pinyin")
                                                       : QStringLiteral("Jyutping");
        // Every name is padded to the widest name plus two spaces, so the "reads" column lines up
        // in both lists.
        out << "  " << voice.Name.leftJustified(width + 2) << "reads " << reads << '\n';
    }
}

int RunVoices(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(0, 0);
    TEspeakBackend backend;
    if (!backend.IsReady()) {
        io.Err << "Speech is not available: the speech library could not be started.\n";
        return ExitNotFound;
    }
    const QList<TSpeechVoice> mandarin = backend.Voices(TSpeechLanguage::Mandarin);
    const QList<TSpeechVoice> cantonese = backend.Voices(TSpeechLanguage::Cantonese);
    qsizetype width = 0;
    // The width is taken over both languages so the two lists share one column.
    for (const TSpeechVoice& voice : mandarin + cantonese)
        width = std::max(width, voice.Name.size());
    ListVoices(mandarin, true, width, io.Out);
    ListVoices(cantonese, false, width, io.Out);
    // Exit status 1 only when neither language has a voice.
    return mandarin.isEmpty() && cantonese.isEmpty() ? ExitNotFound : ExitOk;
}

} // namespace

// The options name --cantonese, --voice, --wav, --speed and the text-file option; TEXT is read by
// SpeechText in RunSpeak.
TCommand SpeakCommand()
{
    TCommand command;
    command.Name = QStringLiteral("speak");
    command.Summary = QStringLiteral("Speak Chinese text, or write the speech to a WAV file.");
    command.Arguments = QStringLiteral("[TEXT...|-]");
    command.Description = QStringLiteral(
        "TEXT is romanization with tone digits (Pinyin for Mandarin, Jyutping for Cantonese, e.g.\n"
        "\"yin2 hang2\", \"ngan4 hong4\"), which goes to the voice that reads it, or Chinese characters.\n"
        "Mandarin characters are cut into dictionary words and spoken from their readings; Cantonese\n"
        "characters go to the Cantonese character voice.");
    command.Options = {
        {QStringLiteral("--cantonese"), {}, QStringLiteral("speak Cantonese (default: Mandarin)")},
        {QStringLiteral("--voice"), QStringLiteral("NAME"),
         QStringLiteral("the voice to use (see \"voices\")")},
        {QStringLiteral("--wav"), QStringLiteral("FILE"),
         QStringLiteral("write the speech to FILE instead of playing it")},
        {QStringLiteral("--speed"), QStringLiteral("N"),
         QStringLiteral("-10 (slowest) to 10 (fastest); default -4")},
        FileOption(),
    };
    command.Run = RunSpeak;
    return command;
}

TCommand VoicesCommand()
{
    TCommand command;
    command.Name = QStringLiteral("voices");
    command.Summary = QStringLiteral("List the installed Mandarin and Cantonese voices.");
    command.Run = RunVoices;
    return command;
}

} // namespace qv::cli
