#pragma once

class DriftAIControl;

/// What a driver does in each physics step.
class DriftAiExecute {
public:
    virtual ~DriftAiExecute() = default;
    virtual void Execute(DriftAIControl& driver) = 0;
};

/// Before the start: the car gets no input.
class EmptyExecute final : public DriftAiExecute {
public:
    void Execute(DriftAIControl&) override {}
};

class MoveExecute final : public DriftAiExecute {
public:
    void Execute(DriftAIControl& driver) override;
};

/// A style of driving.
class RaceTypeExecute {
public:
    virtual ~RaceTypeExecute() = default;
    virtual void Execute(DriftAIControl& driver) = 0;
};

/// Looks ahead, slows behind slower cars and changes lanes by itself.
class AiRacerType final : public RaceTypeExecute {
public:
    void Execute(DriftAIControl& driver) override;
};

/// Keeps to the lane that it is given, and slides its aim over to a new one.
class PlayerRacerType final : public RaceTypeExecute {
public:
    void Execute(DriftAIControl& driver) override;
};
