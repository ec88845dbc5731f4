// quorvel-cli speak and voices: speech through the espeak-ng backend, to the speakers or to a
// WAV file.

#include "app/cli/commands.h"
#include "core/shell/speech_engine.h"
#include "core/shell/speech_reading_source.h"
#include "core/shell/speech_text.h"
#include "core/shell/wav_file.h"
#include "platform/espeak_backend.h"

#include <QSaveFile>

namespace qv::cli {

namespace {

// The speed of the program's default settings.
constexpr int kDefaultSpeed = -4;
constexpr int kVolume = 100;

// Where the speech engine gets the readings of Chinese words: the dictionary implements
// TSpeechReadingSource (its segmentation, its stored readings, the Yale-to-Jyutping
// conversion). quorvel-cli does not load the dictionary, so it has no source: romanized text is
// spoken as it stands, Cantonese characters go to the Cantonese character voice, and Mandarin
// characters, which the voices cannot be trusted to read, are refused. Once the dictionary
// loads here, return it and Mandarin characters are spoken word by word from their readings.
const TSpeechReadingSource* CliReadingSource()
{
    return nullptr;
}

const QString kLanguageNames[] = {QStringLiteral("Mandarin"), QStringLiteral("Cantonese")};

QString LanguageName(bool mandarin)
{
    return kLanguageNames[mandarin ? 0 : 1];
}

// The voice named on the command line, or the one that suits the text: a romanization-reading
// voice for romanized text, a character voice for Chinese characters.
const TSpeechVoice* ChooseVoice(const TSpeechEngine& engine, const TArgs& args, bool mandarin, bool chinese)
{
    const QList<TSpeechVoice>& voices = mandarin ? engine.MandVoices() : engine.CantVoices();
    if (args.Has(QStringLiteral("--voice"))) {
        const QString name = args.Value(QStringLiteral("--voice"));
        for (const TSpeechVoice& voice : voices)
            if (voice.Name.compare(name, Qt::CaseInsensitive) == 0)
                return &voice;
        throw TUsageError(QStringLiteral("unknown %1 voice \"%2\" (quorvel-cli voices lists them)")
                              .arg(LanguageName(mandarin), name));
    }
    for (const TSpeechVoice& voice : voices)
        if (voice.ReadsRomanization == !chinese)
            return &voice;
    return voices.isEmpty() ? nullptr : &voices.first();
}

int WriteWav(TSpeechEngine& engine, const QString& text, const TSpeechVoice& voice, int speed, bool mandarin,
             const QString& file, TCliIo& io)
{
    TSpeechAudio audio;
    if (!engine.SynthesizeText(text, voice.Name, speed, kVolume, mandarin, audio)) {
        io.Err << "The text could not be synthesised.\n";
        return ExitNotFound;
    }
    QSaveFile out(file);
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
    engine.Backend().WaitUntilIdle((TEspeakBackend::MaxSpeechSeconds + 60) * 1000);
    const QString error = engine.Backend().TakeLastError();
    if (!error.isEmpty()) {
        io.Err << "Could not play the speech: " << error << " (--wav FILE writes it to a file)\n";
        return ExitNotFound;
    }
    return ExitOk;
}

int RunSpeak(const TArgs& args, TCliIo& io)
{
    args.RequirePositionals(1, 1);
    const QString text = TextArgument(args.Positional(0), io).trimmed();
    if (text.isEmpty())
        throw TUsageError(QStringLiteral("there is no text to speak"));
    if (text.size() > TEspeakBackend::MaxTextLength)
        throw TUsageError(
            QStringLiteral("the text is longer than %1 characters").arg(TEspeakBackend::MaxTextLength));
    const int speed = args.IntValue(QStringLiteral("--speed"), kDefaultSpeed, -10, 10);
    const bool mandarin = !args.Has(QStringLiteral("--cantonese"));

    TEspeakBackend backend;
    if (!backend.IsReady()) {
        io.Err << "Speech is not available: the speech library could not be started.\n";
        return ExitNotFound;
    }
    TSpeechSettings settings;
    TSpeechEngine engine(backend, settings);
    engine.SetReadingSource(CliReadingSource());
    const bool chinese = HasSpeechChineseChar(text);
    const TSpeechVoice* voice = ChooseVoice(engine, args, mandarin, chinese);
    if (!voice) {
        io.Err << "No " << LanguageName(mandarin) << " voice is installed.\n";
        return ExitNotFound;
    }
    const TSpeechLanguage language = mandarin ? TSpeechLanguage::Mandarin : TSpeechLanguage::Cantonese;
    if (mandarin && chinese && !ComposeSpokenText(text, language, true, engine.ReadingSource()).FullyRead) {
        io.Err << "Speaking Mandarin characters needs the readings of the dictionary, which quorvel-cli does "
                  "not "
                  "load. Give the text in Pinyin with tone digits instead, e.g. \"yin2 hang2\".\n";
        return ExitNotFound;
    }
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
        const QString reads = !voice.ReadsRomanization ? QStringLiteral("characters")
                              : mandarin               ? QStringLiteral("Pinyin")
                                                       : QStringLiteral("Jyutping");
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
    for (const TSpeechVoice& voice : mandarin + cantonese)
        width = std::max(width, voice.Name.size());
    ListVoices(mandarin, true, width, io.Out);
    ListVoices(cantonese, false, width, io.Out);
    return mandarin.isEmpty() && cantonese.isEmpty() ? ExitNotFound : ExitOk;
}

} // namespace

TCommand SpeakCommand()
{
    TCommand command;
    command.Name = QStringLiteral("speak");
    command.Summary = QStringLiteral("Speak Chinese text, or write the speech to a WAV file.");
    command.Arguments = QStringLiteral("TEXT");
    command.Description = QStringLiteral(
        "TEXT is romanization with tone digits (Pinyin for Mandarin, Jyutping for Cantonese, e.g.\n"
        "\"yin2 hang2\", \"ngan4 hong4\"), which goes to the voice that reads it, or Chinese characters,\n"
        "which go to the Cantonese character voice. Mandarin characters need the dictionary's readings\n"
        "and are refused. \"-\" reads the text from standard input.");
    command.Options = {
        {QStringLiteral("--cantonese"), {}, QStringLiteral("speak Cantonese (default: Mandarin)")},
        {QStringLiteral("--voice"), QStringLiteral("NAME"),
         QStringLiteral("the voice to use (see \"voices\")")},
        {QStringLiteral("--wav"), QStringLiteral("FILE"),
         QStringLiteral("write the speech to FILE instead of playing it")},
        {QStringLiteral("--speed"), QStringLiteral("N"),
         QStringLiteral("-10 (slowest) to 10 (fastest); default -4")},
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
