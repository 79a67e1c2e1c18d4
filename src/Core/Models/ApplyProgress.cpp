#include "Core/Models/ApplyProgress.h"

void ApplyProgress::complete(const std::optional<QString> &label)
{
    if (const std::optional<QString> finished = label ? label : currentStep)
        doneSteps.append(*finished);
    ++completed;
    currentStep.reset();
}

void ApplyProgress::fail()
{
    failedStep = currentStep;
    currentStep.reset();
}
