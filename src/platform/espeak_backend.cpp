/*
 * Drives one espeak-ng instance shared by the whole process: it is started once, every library
 * call holds gLibraryMutex, and the synthesis callback finds its destination through a
 * thread-local target. SpeakAsync queues jobs that snapshot the voice, rate and volume and carry
 * the current generation. The worker thread pops each job, synthesises it into memory and plays it
 * through the TAudioOutput. Purge and the destructor raise the generation, which makes the
 * callback abort a running synthesis, makes the output's cancel check stop playback, and makes the
 * worker skip stale jobs. No method here holds fStateMutex and the library lock at the same time.
 */
#include "platform/espeak_backend.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <espeak-ng/speak_lib.h>

namespace qv {

namespace {

Q_LOGGING_CATEGORY(lcSpeech, "quorvel.speech")

// Every call into the library, which is not thread-safe, holds this lock.
std::mutex gLibraryMutex;

// Where the synthesis callback puts the samples of the synthesis running on this thread.
struct TSynthTarget {
    std::vector<qint16>* Samples = nullptr;
    const std::atomic<quint64>* Generation = nullptr; // a change stops the synthesis
    quint64 Expected = 0;
    std::size_t MaxSamples = 0;
    bool Stopped = false;
};
// It is set only around espeak_Synth, which in synchronous mode calls SynthCallback on the same
// thread.
thread_local TSynthTarget* tTarget = nullptr;

// Returning 1 tells the library to stop synthesising, and 0 lets it continue.
int SynthCallback(short* wav, int count, espeak_EVENT*)
{
    TSynthTarget* target = tTarget;
    if (!target)
        return 1;
    // A changed generation means a purge has happened since the job was made.
    if (target->Generation && target->Generation->load() != target->Expected) {
        target->Stopped = true;
        return 1;
    }
    if (wav && count > 0) {
        // Samples beyond the cap are dropped and the synthesis is stopped: with a cap of 100 and
        // 90 samples stored, a block of 20 keeps only 10.
        const std::size_t room = target->MaxSamples - target->Samples->size();
        const std::size_t take = std::min(std::size_t(count), room);
        target->Samples->insert(target->Samples->end(), wav, wav + take);
        if (take < std::size_t(count)) {
            target->Stopped = true;
            return 1;
        }
    }
    return 0;
}

// Synthesises with the library lock held.
bool SynthesizeLocked(const QString& text, const QByteArray& voice, int rate, int volume,
                      TSynthTarget& target)
{
    // An empty voice keeps whatever voice the shared library last had set.
    if (!voice.isEmpty() && espeak_SetVoiceByName(voice.constData()) != EE_OK)
        return false;
    espeak_SetParameter(espeakRATE, TEspeakBackend::WordsPerMinute(rate), 0);
    espeak_SetParameter(espeakVOLUME, std::clamp(volume, 0, 100), 0);
    const QByteArray utf8 = text.toUtf8();
    tTarget = &target;
    // The length counts the terminating NUL.
    const espeak_ERROR result = espeak_Synth(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER,
                                             0, espeakCHARS_UTF8, nullptr, nullptr);
    tTarget = nullptr;
    return result == EE_OK;
}

// The languages of a voice: a priority byte, then a NUL-terminated name, repeated; a zero
// priority ends the list.
QStringList VoiceLanguages(const char* languages)
{
    QStringList names;
    // The loop stops on a null pointer or a zero priority byte, and each name is lower-cased for
    // SpeaksLanguage.
    for (const char* p = languages; p && *p;) {
        ++p; // priority
        const std::size_t length = std::strlen(p);
        names << QString::fromUtf8(p, qsizetype(length)).toLower();
        p += length + 1;
    }
    return names;
}

bool SpeaksLanguage(const QStringList& languages, TSpeechLanguage language)
{
    const QString code =
        language == TSpeechLanguage::Mandarin ? QStringLiteral("cmn") : QStringLiteral("yue");
    // This matches "cmn", any "cmn-…" variant and "zh-cmn", and likewise for yue.
    for (const QString& name : languages)
        if (name == code || name.startsWith(code + QLatin1Char('-')) || name == QStringLiteral("zh-") + code)
            return true;
    return false;
}

// Starts the library on first use and answers its sample rate (0 when it cannot be started).
// It then stays started for the life of the process: the library cannot be started again once
// stopped, and every synthesis sets its own voice, rate and volume, so backends can share it.
// Call with the library lock held.
int LibrarySampleRateLocked()
{
    // A static local is initialised only once, even across threads, so a failed start is cached as
    // 0 and never retried.
    static const int sampleRate = [] {
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (rate <= 0)
            return 0;
        espeak_SetSynthCallback(SynthCallback);
        return rate;
    }();
    return sampleRate;
}

bool HasSound(const std::vector<qint16>& samples)
{
    return std::any_of(samples.begin(), samples.end(), [](qint16 sample) { return sample != 0; });
}

} // namespace

// A null output falls back to the PulseAudio output.
TEspeakBackend::TEspeakBackend(std::unique_ptr<TAudioOutput> output, QObject* parent)
    : QObject(parent), fOutput(output ? std::move(output) : std::make_unique<TPulseAudioOutput>())
{
    {
        std::lock_guard library(gLibraryMutex);
        fSampleRate = LibrarySampleRateLocked();
    }
    // Without the library no worker is started, which is why the destructor also checks IsReady.
    if (!IsReady()) {
        qCWarning(lcSpeech) << "the speech library could not be started";
        return;
    }
    fWorker = std::thread([this] { RunWorker(); });
}

TEspeakBackend::~TEspeakBackend()
{
    if (!IsReady())
        return;
    {
        std::lock_guard state(fStateMutex);
        fStopping = true;
        fQueue.clear();
        // Raising the generation stops any synthesis or playback in progress, so the join does not
        // wait for it to finish.
        ++fGeneration;
    }
    fWake.notify_all();
    fWorker.join();
}

int TEspeakBackend::WordsPerMinute(int rate)
{
    // A rate of 0 gives 175, 5 gives 175 × √3 ≈ 303, 10 gives 525 clamped to 450, and -10 gives
    // about 58 raised to 80.
    const double wpm = 175.0 * std::pow(3.0, std::clamp(rate, -10, 10) / 10.0);
    return std::clamp(int(std::lround(wpm)), 80, 450);
}

QList<TSpeechVoice> TEspeakBackend::Voices(TSpeechLanguage language)
{
    QList<TSpeechVoice> voices;
    if (!IsReady())
        return voices;
    std::lock_guard library(gLibraryMutex);
    // This lists every installed voice as a null-terminated array.
    for (const espeak_VOICE** entry = espeak_ListVoices(nullptr); entry && *entry; ++entry) {
        const espeak_VOICE* voice = *entry;
        const QString identifier = QString::fromUtf8(voice->identifier ? voice->identifier : "");
        // MBROLA voices need a synthesiser of their own that is not part of the library.
        if (!voice->name || identifier.startsWith(QLatin1String("mb/")) ||
            !SpeaksLanguage(VoiceLanguages(voice->languages), language))
            continue;
        TSpeechVoice found;
        found.Id = QString::fromUtf8(voice->name);
        found.Name = QString(found.Id).replace(QLatin1Char('_'), QLatin1Char(' '));
        found.Language = language;
        found.ReadsRomanization = identifier.contains(QLatin1String("-latn-"), Qt::CaseInsensitive);
        voices << found;
    }
    const bool romanizationFirst = language == TSpeechLanguage::Mandarin;
    // Voices whose ReadsRomanization matches romanizationFirst sort ahead, and stable_sort keeps
    // the library's order within each group.
    std::stable_sort(
        voices.begin(), voices.end(), [romanizationFirst](const TSpeechVoice& a, const TSpeechVoice& b) {
            return a.ReadsRomanization == romanizationFirst && b.ReadsRomanization != romanizationFirst;
        });
    return voices;
}

bool TEspeakBackend::SelectVoice(const TSpeechVoice& voice)
{
    if (!IsReady() || voice.Id.isEmpty())
        return false;
    const QByteArray name = voice.Id.toUtf8();
    {
        std::lock_guard library(gLibraryMutex);
        // The voice is set here only to check the name, because each synthesis sets the stored
        // voice again.
        if (espeak_SetVoiceByName(name.constData()) != EE_OK)
            return false;
    }
    std::lock_guard state(fStateMutex);
    fVoice = name;
    return true;
}

void TEspeakBackend::SetRate(int rate)
{
    std::lock_guard state(fStateMutex);
    fRate = std::clamp(rate, -10, 10);
}

void TEspeakBackend::SetVolume(int volume)
{
    std::lock_guard state(fStateMutex);
    fVolume = std::clamp(volume, 0, 100);
}

TEspeakBackend::TJob TEspeakBackend::MakeJob(const QString& text) const
{
    // Callers hold fStateMutex for the non-atomic fields.
    return TJob{text, fVoice, fRate, fVolume, fGeneration.load()};
}

bool TEspeakBackend::SpeakAsync(const QString& text, bool purge)
{
    if (!IsReady() || text.size() > MaxTextLength)
        return false;
    {
        std::lock_guard state(fStateMutex);
        if (purge) {
            // The generation is raised before the new job is made, so only the new job carries the
            // new generation.
            ++fGeneration;
            fQueue.clear();
        }
        // The job keeps the settings of this moment, so later SetRate or SelectVoice calls do not
        // change queued jobs.
        fQueue.push_back(MakeJob(text));
    }
    fWake.notify_one();
    return true;
}

void TEspeakBackend::Purge()
{
    {
        std::lock_guard state(fStateMutex);
        ++fGeneration;
        fQueue.clear();
    }
    // This wakes WaitUntilIdle, which can now return unless the worker is still busy with a job.
    fIdle.notify_all();
}

bool TEspeakBackend::Synthesize(const QString& text, TSpeechAudio& audio)
{
    if (!IsReady() || text.size() > MaxTextLength)
        return false;
    TJob job;
    {
        std::lock_guard state(fStateMutex);
        job = MakeJob(text);
    }
    std::vector<qint16> samples;
    // With no generation, a purge does not stop this synthesis; only the length cap does.
    TSynthTarget target{&samples, nullptr, 0, std::size_t(fSampleRate) * MaxSpeechSeconds, false};
    {
        std::lock_guard library(gLibraryMutex);
        if (!SynthesizeLocked(job.Text, job.Voice, job.Rate, job.Volume, target))
            return false;
    }
    audio.SampleRate = fSampleRate;
    audio.Samples = std::move(samples);
    return true;
}

bool TEspeakBackend::WaitUntilIdle(int timeoutMs)
{
    std::unique_lock state(fStateMutex);
    // A negative timeout becomes 0, so the call answers the current state at once.
    return fIdle.wait_for(state, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                          [this] { return fQueue.empty() && !fBusy; });
}

QString TEspeakBackend::TakeLastError()
{
    std::lock_guard state(fStateMutex);
    // Each error is handed out once, and the next call answers empty until another error occurs.
    return std::exchange(fLastError, QString());
}

void TEspeakBackend::RunWorker()
{
    for (;;) {
        TJob job;
        {
            std::unique_lock state(fStateMutex);
            fWake.wait(state, [this] { return fStopping || !fQueue.empty(); });
            // Stopping is checked before the queue, so any jobs still queued are dropped.
            if (fStopping)
                return;
            job = std::move(fQueue.front());
            fQueue.pop_front();
            // fBusy is set in the same locked step as the pop, so WaitUntilIdle never sees an
            // empty queue while a job is still in hand.
            fBusy = true;
        }
        if (job.Generation == fGeneration.load())
            PlayJob(job);
        {
            std::lock_guard state(fStateMutex);
            fBusy = false;
        }
        fIdle.notify_all();
    }
}

void TEspeakBackend::PlayJob(const TJob& job)
{
    std::vector<qint16> samples;
    TSynthTarget target{&samples, &fGeneration, job.Generation, std::size_t(fSampleRate) * MaxSpeechSeconds,
                        false};
    bool synthesised;
    {
        std::lock_guard library(gLibraryMutex);
        synthesised = SynthesizeLocked(job.Text, job.Voice, job.Rate, job.Volume, target);
    }
    // A purge during synthesis ends quietly, even when it made the synthesis fail.
    if (job.Generation != fGeneration.load())
        return;
    if (!synthesised) {
        ReportError(QStringLiteral("the speech could not be synthesised"));
        return;
    }
    if (!HasSound(samples))
        return; // silence (volume 0, or only blanks) needs no audio output
    QString error;
    // Playback stops once a purge raises the generation.
    const auto cancelled = [this, &job] { return job.Generation != fGeneration.load(); };
    if (!fOutput->Play(samples.data(), samples.size(), fSampleRate, cancelled, error))
        ReportError(error.isEmpty() ? QStringLiteral("the speech could not be played") : error);
}

void TEspeakBackend::ReportError(const QString& message)
{
    qCWarning(lcSpeech).noquote() << message;
    {
        std::lock_guard state(fStateMutex);
        fLastError = message;
    }
    // The call is queued to this object's thread, so the handler runs there rather than on the
    // worker.
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            if (fErrorHandler)
                fErrorHandler(message);
        },
        Qt::QueuedConnection);
}

} // namespace qv
