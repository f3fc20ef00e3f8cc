# Canal: Wen's mother believes that he is the magistrate.
story 3

chapter 0
backdrop 9
narrator: Canal was all white walls and green water. Wen entered it under a basket.
Tao left: Are you going to tell us, or shall we just lead you about?
Wen right: There is a small error in my letters home.
Tao: How small?
Wen: After the fourth examination I wrote, "I have not passed." And a blot fell.
Dun left: On the "not".
Wen: Mother was so happy. I meant to correct it. Instead I was promoted.
Tao: To what?
Wen: Magistrate. Of a town I picked because she would never go there.
Tao: This town.
Wen: She has come every spring since, for the tea. I have always been out on a case.
backdrop 1
narrator: The teahouse needed a cook. On its top shelf stood a blue bowl, with a label.
Tao: "Reserved for Madam Shu, who is the only one fit to judge." Who's Madam Shu?
narrator: A faint moan came from the basket.
Dun right: His mum.
Tao: When does she get here?
Wen: Thursday. Leave me. I shall live in here now.
narrator: They gave him until supper, and then needed the basket.

chapter 1
backdrop 1
narrator: By Wednesday, the teahouse looked a little like a court of law.
Tao left: I still say you should tell her.
Wen right: I shall! After a short, successful visit. How is the hat?
Tao: It's a steamer with two spoons in it.
Wen: From a distance?
Tao: A smaller steamer.
Wen: Dun, you are my constable. When I enter, you strike the floor and cry "Order!"
Dun left: Order.
narrator: Six customers asked for noodles.
Wen: We shall leave that out. Tao, you are my private chef.
Tao: And why has your court got tables?
Wen: It is a reform. Nobody should be sentenced on an empty stomach.
Tao: That's actually a good idea.
Dun right: She fierce?
Wen left: Worse. She sewed by one candle for sixteen years to buy my books.
Tao right: Oh, Wen.
Wen: She never once said it was hard. One cannot fight a thing like that.
narrator: Dun straightened the spoons for him.

chapter 2
backdrop 9
narrator: Madam Shu stepped off the boat, and the boat seemed to stand up straighter.
Shu right: So. You are in, for once.
Wen left: Mother! Crime has been slack.
Shu: You are thinner. No, fatter. Someone has been feeding you properly.
backdrop 1
Shu: This is your court? It smells of shrimp.
Wen: That is an exhibit.
Shu: And why does that man want his bill?
Wen: His bill of indictment! Constable, take him away!
Dun right: Come again soon.
Shu left: What a civil constable. And you are the cook?
Tao right: Tao, madam. I think you knew my granny.
Shu: Yun. We have disagreed about tea for forty years. I miss it.
Tao: She left a bowl...
Shu: Which I shall hand over when I am served one honest cup. Her words.
Tao: I'll put the kettle on!
Shu: There is no hurry. I am staying a month.
Wen right: A month! What joy.
narrator: His hat had begun, very gently, to steam.

chapter 3
backdrop 2
narrator: Madam Shu came into the kitchen without appearing to use the door.
Shu right: Oil-splashed noodles. Show me.
Tao left: Chilli, garlic, spring onion. Then the oil...
Shu: Not yet. It is only warm. You are afraid of the noise.
Tao: It does go off rather.
Shu: Pour it timidly and you have greasy noodles for ever. Wait. Now. All at once.
narrator: The bowl roared. The whole kitchen smelled awake.
Shu: One bad moment, and then everything tastes of what it is.
Tao: Are we still talking about noodles?
Shu: What else? Tell me, is my son a good magistrate?
Tao aside: Oh, help. I can't lie. My ears go red.
Tao: He's never cheated anyone of a coin. He remembers everybody's name.
Shu: Go on.
Tao: And when we had nothing, he said he'd already eaten. He hadn't.
Shu: No. He used to tell me that, too.
narrator: She polished her spectacles for some time.
Shu: The garlic is strong here.
Tao: Uncle Hong uses chilli for that.
Shu: I am sure I do not know what you mean.

chapter 4
backdrop 1
narrator: Then the worst happened. Somebody wanted justice.
Jin right: Is this the court? I have been robbed! I paid for six shrimp and got five!
Wen left: The court is closed for... lunch.
Shu right: Nonsense. I have always wanted to watch.
Jin left: One moment. Don't I know you? You're the book...
Dun right: ORDER.
Wen: The plaintiff will count the tails on his plate.
Jin right: Five! Ha!
Wen: Crystal shrimp are served with vinegar. Why is there vinegar on your left sleeve?
Jin: It is the fashion.
Wen: Constable, shake the fashion.
narrator: One shrimp fell out, wrapped in a note marked "For analysis".
Wen: You are fined one pot of tea for the whole room.
Jin: It's a fair cop. Good heavens, you're better than the real one!
Shu left: The real what?
Wen right: Shrimp! Court is adjourned!

chapter 5
backdrop 9
narrator: Tao and Dun sat on the steps, waiting for the jelly to set.
Tao left: It's made of seaweed. You boil it for hours, and it ends up clear as glass.
Dun right: Like Wen.
Tao: Wobbly?
Dun: See right through him.
narrator: A boat drew up, bearing an invitation with a large red seal.
Wen left: I am undone. The real magistrate has heard of the shrimp case.
Tao right: Are you arrested?
Wen: Worse. He is impressed. He wants me for his deputy.
Tao: But that's wonderful! It would nearly be true!
Wen: A desk. A real hat. Mother need never know.
Dun: You'd stay here.
Wen: Naturally. You would find another bookkeeper. They are quite common.
Tao: Yes. Of course. We'd be so pleased for you.
Wen: Your ears have gone red.
Tao: It's the sunset. Eat your jelly.
narrator: It was the middle of the morning.

chapter 6
backdrop 1
narrator: Wen had the brush in his hand to accept, when the dust arrived.
Lark right: Madam Shu? Express! Only four years!
Shu left: That is my son's writing.
Wen right aside: Four years? But the only letter I ever lost was... the correction.
Wen: Mother, do not read that, it will be stale.
Shu: "There was a blot. I failed. I am so sorry about the candles."
narrator: It was so quiet that they could hear the jelly.
Lark: Good news, I hope! Any reply?
Dun left: Come and see the kitchen.
Wen: I did send it. And when you never answered, I thought you could not bear it.
Shu: So you took it back, and became a magistrate.
Wen: It seemed the least I could do.
Shu: Take that steamer off your head.
Wen: Yes, Mother.
narrator: She folded the letter small, and went out to look at the water.

chapter 7
backdrop 2
narrator: Wen was found in the pantry, putting the beans in alphabetical order.
Wen left: I shall take the deputy's post. Then at least I can bring her something.
Tao right: Do you want it?
Wen: What has that to do with anything?
Tao: Your mother told me something about oil. You can't pour it timidly.
Wen: I have been pouring it a drop at a time for four years.
Tao: So what's the rest? All at once.
Wen: I hated the examinations! I was sick before every one!
Tao: More!
Wen: I like knowing who wants chilli! I like it when the till comes out right!
Dun right: More.
Wen: I am a bookkeeper in a travelling noodle concern and I have never been so happy!
narrator: A little flour drifted down from the rafters.
Wen: Good gracious. Everything tastes of what it is.
Tao: Now go and say it to her. And take this tray.
Wen: But you are the cook. The honest cup...
Tao: I don't think it was ever meant to come from me.

chapter 8
backdrop 9
narrator hide: He made the tea himself. It was stewed, and there was a twig in it.
Wen left: Mother, I keep the accounts for my friends. I am good at it. I mean to go on.
Shu right: This is the worst tea I have ever had.
Wen: Yes, Mother.
Shu: Pour me another. I have known since the first spring.
Wen: You knew?
Shu: The magistrate here is sixty, and has one leg. We play chess.
Wen: Then why did you keep coming?
Shu: In case you were ever in.
narrator: Wen took off his spectacles, since they had stopped working.
Wen: But all those candles. All that sewing.
Shu: I bought you books because you liked them, you goose.
Dun left aside: Where?
Shu: I did not want a magistrate. I wanted a letter with you in it.
Wen: They will be very dull. Mostly the price of onions.
Shu: I have a great interest in onions.
narrator: They finished the pot, twig and all.

chapter 9
backdrop 1
narrator hide: The deputy's hat went back to the court, with thanks and a box of shrimp.
Shu right: One honest cup. Constable, the top shelf, if you please.
Tao left: Madam Shu, how was Granny when you saw her?
Shu: I gave her my cheapest leaves by mistake. She said they were excellent.
Tao: She was being polite.
Shu: Yun? Never in her life. It has worried me ever since.
backdrop goods 3
narrator: Dun lifted the bowl down, and blew off the dust.
backdrop 9
Wen left: "Follow."
Tao right: "Tao, do not follow..."
Wen: It need not mean anything. Do not follow fashion. Do not follow recipes.
Tao: Yes. She's always saying that. Where next?
Shu left: Bridge. Go carefully, I hear that they have trouble with a bird.
Dun right: What kind?
Tao left: Probably a sparrow. Come on.
backdrop goods 4
narrator: That night Wen wrote home. "Dear Mother. Onions are two coins. I am well."
narrator: A blot fell on it, and he copied the whole thing out again.
narrator: Then he gave it to a carter with a slow, reliable ox.
